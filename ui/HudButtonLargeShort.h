#pragma once
#include <string>

#include "ui/HudButton.h"

// The short button with a symbol on its left, in red, green or blue, for confirmations and
// popups that pair two choices side by side.
class HudButtonLargeShort : public HudButton {
public:
    // Offsets in reference pixels from the panel origin.
    HudButtonLargeShort(const std::string& caption, int id, const std::string& symbol, float offsetX, float offsetY,
                        int scheme);
};
