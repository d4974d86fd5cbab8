#pragma once
#include <string>
#include <vector>

#include "ui/HudLabel.h"

// A wide label with a quantity at its right end, for items and rewards. Offsets in
// reference pixels; the quantity starts at 0.
class HudLabelLargeWithQty : public HudLabel {
public:
    HudLabelLargeWithQty(const std::string& icon, const std::string& text, float offsetX, float offsetY, int scheme);
};
