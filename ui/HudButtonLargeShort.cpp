/*
 * Builds the button's layout anew for the scheme asked for, then hands it to the HudButton base,
 * which does the rest.
 */
#include "ui/HudButtonLargeShort.h"

namespace {
// The pictures differ by scheme only in their last word.
HudButton::Layout largeShort(int scheme) {
    const char* const schemeNames[3] = {"Red", "Green", "Blue"};
    // A number outside 0 to 2 falls back to the blue pictures, so 3 and -1 both name them; the
    // base still gets the number unchanged.
    std::string name = scheme >= 0 && scheme < 3 ? schemeNames[scheme] : "Blue";
    return {"Button Large Short Hilighted " + name + ".png",
            "Button Large Short Not Hilighted " + name + ".png",
            37,
            -20,
            88,
            155,
            16,
            -12,
            HitShape{283, -65, {{28, 0, 0, -17}}, {{79, 0, 79, -3}, {234, -41, 218, -58}, {76, -58, 64, -65}}},
            9};
}
}

HudButtonLargeShort::HudButtonLargeShort(const std::string& caption, int id, const std::string& symbol, float offsetX,
                                         float offsetY, int scheme)
    : HudButton(largeShort(scheme), caption, id, symbol, offsetX, offsetY, scheme) {}
