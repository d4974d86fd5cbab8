/*
 * Hands the HudButton base one fixed layout of picture names, measures and hit shape; the class
 * adds no behaviour of its own, and the closing 2 is the blue scheme.
 */
#include "ui/HudButtonLargeLong.h"

namespace {
const HudButton::Layout largeLong{
    "Button Large Long Hilighted Blue.png",
    "Button Large Long Not Hilighted Blue.png",
    37,
    -20,
    88,
    320,
    16,
    -12,
    HitShape{448, -65, {{28, 0, 0, -17}}, {{79, 0, 79, -3}, {399, -41, 383, -58}, {76, -58, 64, -65}}},
    9};
}

HudButtonLargeLong::HudButtonLargeLong(const std::string& caption, int id, const std::string& symbol, float offsetX,
                                       float offsetY)
    : HudButton(largeLong, caption, id, symbol, offsetX, offsetY, 2) {}
