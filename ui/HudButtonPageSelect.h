#pragma once
#include <string>

#include "ui/HudButton.h"

// The small square button that picks a page of a panel, usually captioned with its number.
class HudButtonPageSelect : public HudButton {
public:
    // Offsets in reference pixels from the panel origin.
    HudButtonPageSelect(const std::string& caption, int id, float offsetX, float offsetY);
};
