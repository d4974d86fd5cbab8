#include "render/HudFrameCuts.h"

namespace hudFrameCuts {
// clang-format off
//                                       left middle right   top middle bottom
const HudFrameCuts generic            {322,  45,    145,    129, 252,   81};
const HudFrameCuts genericV2          {322,  45,    145,    130, 300,   82};
const HudFrameCuts genericWithButtons {380,  42,     90,    129, 252,   81};
const HudFrameCuts loading            { 28,  72,     28,     31,  66,   30};
// clang-format on
}
