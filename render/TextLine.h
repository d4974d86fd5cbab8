#pragma once
#include <cstdint>
#include <string>

#include "render/Image.h"

class BitmapFont;

// A single line of text drawn glyph by glyph, for text that changes while the game runs
// (counters, labels with values). Costs one draw call per visible character; a line feed
// has no glyph and starts no new line.
class TextLine {
public:
    // Offsets in reference pixels; the font is the one of that nominal size, or none.
    TextLine(int fontSize, const std::string& text, float xOffsetPx, float yOffsetPx, Color color);

    // The width of a text in reference pixels: the advances of every character but the last,
    // plus the last one's drawn width; 0 for an empty text. Needs no GL.
    static std::int32_t measure(const BitmapFont& font, const std::string& text);
    // Stores the text and measures it; a centred line then places itself in its box.
    void setText(const std::string& text);
    // Draws at (x, y) GL units, the pen starting at the top left of the line.
    void draw(float x, float y, float alpha);

    bool centred = false;
    Color color;
    std::string text;
    BitmapFont* font = nullptr;
    std::int32_t textWidth = 0;              // reference pixels
    std::int32_t boxLeft = 0, boxWidth = 0;  // the box a centred line is placed in, reference pixels
    float xOffset = 0.0f, yOffset = 0.0f;    // GL units
};

// Centres a width in a box: the left edge in reference pixels, an odd surplus putting the
// extra pixel on the left (integer halves truncate towards zero).
std::int32_t centredLeft(std::int32_t boxLeft, std::int32_t boxWidth, std::int32_t textWidth);
