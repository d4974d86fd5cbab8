/*
 * Supplies the HudButton base with one fixed layout, smaller in its measures than the large kinds,
 * and always passes scheme 2; everything else is the base's work.
 */
#include "ui/HudButtonSmall.h"

namespace {
const HudButton::Layout smallButton{
    "Button Small Hilighted.png",
    "Button Small Not Hilighted.png",
    26,
    -16,
    63,
    164,
    10,
    -10,
    HitShape{254, -47, {{21, 0, 0, -13}}, {{56, 0, 56, -3}, {220, -30, 208, -42}, {53, -42, 45, -47}}},
    7};
}

HudButtonSmall::HudButtonSmall(const std::string& caption, int id, const std::string& symbol, float offsetX,
                               float offsetY)
    : HudButton(smallButton, caption, id, symbol, offsetX, offsetY, 2) {}
