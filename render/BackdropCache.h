#pragma once
#include "render/OffscreenTarget.h"

#include <array>
#include <cstdint>

// Everything a frame of the space backdrop depends on: its layers' angles, shifts, colours
// and pictures, the alpha it is drawn with, and the viewport it is drawn into.
struct BackdropState {
    std::array<float, 4> angles{};
    std::array<float, 8> shifts{};
    std::array<float, 16> colours{};
    std::array<std::uint32_t, 4> textures{};
    std::array<int, 4> viewport{};
    float alpha = 0.0f;

    bool operator==(const BackdropState& other) const;
    bool operator!=(const BackdropState& other) const { return !(*this == other); }
};

// Keeps one drawn backdrop picture in an offscreen buffer the size of the viewport, so that a
// backdrop that stands still (a settled menu with the pointer at rest) is copied to the
// screen instead of being shaded again every frame. The picture lives in a renderbuffer: it is
// only ever copied.
class BackdropCache {
public:
    BackdropCache() = default;
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    // Whether the kept picture shows exactly this state.
    bool holds(const BackdropState& state) const;
    // Draws into the offscreen buffer from now until endCapture (cleared to black first).
    bool beginCapture(const BackdropState& state);
    void endCapture();
    // Copies the kept picture into the viewport of the framebuffer that was bound.
    void copyToScreen() const;
    // Forgets the picture; it will be drawn afresh.
    void forget() { valid = false; }

private:
    OffscreenTarget target{OffscreenTarget::Colour::Renderbuffer};
    bool valid = false;
    BackdropState kept;
};
