/*
 * Supplies the HudLabel base with a fixed layout, a one-icon list and the first count as text, in
 * scheme 2.
 */
#include "ui/HudLabelSmallWithQty.h"

namespace {
const HudLabel::Layout smallWithQtyLayout{
    "Label Small Style 2 Not Hilighted.png", 10, -10, 26, -13, 55, 173, -13, 231, 42};
}

HudLabelSmallWithQty::HudLabelSmallWithQty(const std::string& icon, const std::string& labelText, int firstValue,
                                           float offsetX, float offsetY)
    : HudLabel(smallWithQtyLayout, {icon}, labelText, std::to_string(firstValue), offsetX, offsetY, 2) {}
