#pragma once
#include <string>
#include <vector>

#include "ui/HudLabel.h"

// The top HUD strip's small label showing one of several entries (icon and text): the
// difficulty of the game being played. It sits at a fixed place in the strip.
class HudLabelSmall : public HudLabel {
public:
    HudLabelSmall(const std::vector<std::string>& iconNames, const std::vector<std::string>& texts);
};
