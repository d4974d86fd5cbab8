#pragma once
#include <cstdint>

namespace renderTexture {
// Gives the texture of that name empty RGBA8 storage of width x height, filtered linearly and
// clamped at its edges: what the atlas pages and the backdrop's kept composite are drawn into
// and sampled from. Leaves the texture bound.
void allocate(std::uint32_t texture, int width, int height);
}
