#pragma once
#include "render/PngLoader.h"

// A padded picture (power-of-two sides, as loadPng gives it) made small enough for a window
// system that limits what it takes: both sides divided by the same power of two until the
// larger one is at most maxSide (a power of two too), each new pixel the average of the
// block it replaces, its colour weighted by alpha so that transparent pixels do not darken
// the edges. A picture already small enough comes back as it is; sizes and scales describe
// the result.
PngImage shrinkToFit(const PngImage& picture, unsigned maxSide);
