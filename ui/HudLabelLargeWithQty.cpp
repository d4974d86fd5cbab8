/*
 * Chooses a plate by scheme and gives the base a single icon and the value "0", which setValue
 * later replaces.
 */
#include "ui/HudLabelLargeWithQty.h"

namespace {
HudLabel::Layout largeWithQtyLayout(int scheme) {
    const char* const plates[3] = {"Label Large Long Style 2 Not Hilighted Red.png",
                                   "Label Large Long Style 2 Not Hilighted Green.png",
                                   "Label Large Long Style 2 Not Hilighted.png"};
    // The text span ends at 377 and the quantity span runs from 380 to 452, so they do not
    // overlap.
    return {plates[scheme >= 0 && scheme < 3 ? scheme : 2], 16, -5, 37, -17, 87, 290, -17, 380, 72};
}
}

HudLabelLargeWithQty::HudLabelLargeWithQty(const std::string& icon, const std::string& labelText, float offsetX,
                                           float offsetY, int scheme)
    : HudLabel(largeWithQtyLayout(scheme), {icon}, labelText, "0", offsetX, offsetY, scheme) {}
