#pragma once
#include "render/Image.h"

// The HUD's colour schemes for texts, symbols and icons: 0 red, 1 green, 2 blue; any other
// number is blue. Hilighted texts and symbols are white.
namespace hudColors {
const Color white{1.0f, 1.0f, 1.0f, 1.0f};
const Color red{0.99f, 0.61f, 0.78f, 1.0f};
const Color green{0.61f, 0.99f, 0.78f, 1.0f};
const Color blue{0.61f, 0.78f, 0.99f, 1.0f};

inline Color scheme(int index) {
    const Color table[3] = {red, green, blue};
    return index >= 0 && index < 3 ? table[index] : blue;
}
}
