/*
 * Fits the largest centred 16:9 rectangle into a framebuffer, and maps window positions through it
 * to reference pixels.
 */
#include "app/Viewport.h"

#include "render/Coordinates.h"

namespace {
const float aspect = 1.7777778f;
}

// Products and quotients are single-precision floats before truncation.
Viewport Viewport::fit(int framebufferWidth, int framebufferHeight, const Viewport& previous) {
    if (framebufferHeight <= 0)
        return previous;
    float w = static_cast<float>(framebufferWidth), h = static_cast<float>(framebufferHeight);
    Viewport fitted;
    // Too wide: 2560 x 1080 gives 1920 x 1080 at x 320. Otherwise the height gives way: 1920 x
    // 1200 gives 1920 x 1080 at y 60.
    if (w / h > aspect) {
        fitted.width = static_cast<int>(h * aspect);
        fitted.height = framebufferHeight;
        fitted.x = static_cast<int>((w - h * aspect) * 0.5f);
        fitted.y = 0;
    } else {
        fitted.width = framebufferWidth;
        fitted.x = 0;
        fitted.height = static_cast<int>(w / aspect);
        fitted.y = static_cast<int>((h - w / aspect) * 0.5f);
    }
    return fitted;
}

namespace {
const double referenceWidth = coords::referenceWidth, referenceHeight = coords::referenceHeight;
}

// Divides by the width, which must not be 0; `onCursorPos` checks that first. The rectangle's left
// edge gives minus half the reference width.
float Viewport::referenceX(double windowX) const {
    return static_cast<float>((windowX - x) / width * referenceWidth - referenceWidth / 2);
}

float Viewport::referenceY(double windowY) const {
    return static_cast<float>(-((windowY - y) / height * referenceHeight - referenceHeight / 2));
}
