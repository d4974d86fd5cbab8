#pragma once
#include <string>

#include "ui/HudButton.h"

// The slim button of the top HUD strip (menu, guide), with a small symbol on its left.
class HudButtonSmall : public HudButton {
public:
    // Offsets in reference pixels from the panel origin.
    HudButtonSmall(const std::string& caption, int id, const std::string& symbol, float offsetX, float offsetY);
};
