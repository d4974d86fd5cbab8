#pragma once
#include <string>

class TemporaryDataFolder;

// A tiny font for tests: every one of the four font files holds the same few glyphs cut
// from a white 64 × 64 picture, with padding 1 on the sides that the widths subtract.
//   'A' (65): 20 × 30 at (0, 0), yoffset 2, xadvance 21 → advance 20, innerWidth 18
//   'B' (66): 21 × 30 at (20, 0), xoffset 1, yoffset 2, xadvance 23 → advance 22, innerWidth 19
//   ' ' (32): no picture, xadvance 11 → advance 10
//   digits and '%': 12 × 20, xadvance 13 → advance 12, innerWidth 10
//   '~' (126): the last record, 10 × 4 at (40, 40), xadvance 12
//   id 200: a record outside the glyph table
std::string fontFixtureText();
// Writes the four .fnt files and their pictures into the data folder.
void writeFontFixture(const TemporaryDataFolder& data);
