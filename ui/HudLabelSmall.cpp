/*
 * Gives HudLabel a fixed layout, place and scheme, shows the first text if there is one and keeps
 * the list for showEntry.
 */
#include "ui/HudLabelSmall.h"

namespace {
const HudLabel::Layout smallLayout{"Label Small Not Hilighted.png", 10, -10, 26, -13, 54, 218, 0, 0, 0};
}

HudLabelSmall::HudLabelSmall(const std::vector<std::string>& iconNames, const std::vector<std::string>& entryTexts)
    : HudLabel(smallLayout, iconNames, entryTexts.empty() ? std::string() : entryTexts.front(), std::string(), 728, -6,
               2) {
    texts = entryTexts;
}
