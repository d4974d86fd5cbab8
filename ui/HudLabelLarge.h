#pragma once
#include <string>
#include <vector>

#include "ui/HudLabel.h"

// A wide label showing one of several entries (icon and text), such as the chosen
// difficulty on the set-up screens. Offsets in reference pixels.
class HudLabelLarge : public HudLabel {
public:
    HudLabelLarge(const std::vector<std::string>& iconNames, const std::vector<std::string>& texts, float offsetX,
                  float offsetY, int scheme);
};
