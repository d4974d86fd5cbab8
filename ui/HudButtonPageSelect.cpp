/*
 * Supplies the HudButton base with the fixed layout of the page button, whose pictures come in one
 * colour.
 */
#include "ui/HudButtonPageSelect.h"

namespace {
const HudButton::Layout pageSelect{"Button Page Select Hilighted.png",
                                   "Button Page Select Not Hilighted.png",
                                   37,
                                   -23,
                                   12,
                                   73,
                                   0,
                                   0,
                                   HitShape{79, -65, {{28, 0, 0, -17}}, {{79, -57, 64, -65}}},
                                   9};
}

// This kind takes no symbol, so the base gets an empty name in its place, and the scheme is always
// 2.
HudButtonPageSelect::HudButtonPageSelect(const std::string& caption, int id, float offsetX, float offsetY)
    : HudButton(pageSelect, caption, id, std::string(), offsetX, offsetY, 2) {}
