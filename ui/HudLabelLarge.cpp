/*
 * Picks the plate for the scheme and starts the label on its first entry, or on empty text when
 * there are none.
 */
#include "ui/HudLabelLarge.h"

namespace {
HudLabel::Layout largeLayout(int scheme) {
    const char* const plates[3] = {"Label Large Long Not Hilighted Red.png", "Label Large Long Not Hilighted Green.png",
                                   "Label Large Long Not Hilighted.png"};
    // A scheme outside 0 to 2 takes the third plate, in step with the blue fallback in
    // hudColors::scheme.
    return {plates[scheme >= 0 && scheme < 3 ? scheme : 2], 16, -5, 37, -17, 87, 365, 0, 0, 0};
}
}

HudLabelLarge::HudLabelLarge(const std::vector<std::string>& iconNames, const std::vector<std::string>& entryTexts,
                             float offsetX, float offsetY, int scheme)
    : HudLabel(largeLayout(scheme), iconNames, entryTexts.empty() ? std::string() : entryTexts.front(), std::string(),
               offsetX, offsetY, scheme) {
    // Kept for showEntry, which picks later texts from this list.
    texts = entryTexts;
}
