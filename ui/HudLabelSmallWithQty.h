#pragma once
#include <string>
#include <vector>

#include "ui/HudLabel.h"

// A small label with a counter at its right end, for the top HUD's rounds, lives and
// coins. Offsets in reference pixels.
class HudLabelSmallWithQty : public HudLabel {
public:
    HudLabelSmallWithQty(const std::string& icon, const std::string& text, int firstValue, float offsetX,
                         float offsetY);
};
