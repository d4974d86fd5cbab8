#pragma once
#include <string>

#include "ui/HudButton.h"

// The wide menu button with a symbol on its left, blue, for the title menus and settings.
class HudButtonLargeLong : public HudButton {
public:
    // Offsets in reference pixels from the panel origin.
    HudButtonLargeLong(const std::string& caption, int id, const std::string& symbol, float offsetX, float offsetY);
};
