#pragma once

#include "assets/AssetManifest.h"

#include <string>

// Renders one bitmap font: its glyph page into imagesDir and its .fnt
// description into fontsDir. Throws on failure.
void bakeFont(const FontEntry& font, const std::string& imagesDir, const std::string& fontsDir);
