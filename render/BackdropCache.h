#pragma once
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
// screen instead of being shaded again every frame. Its GL objects belong to the graphics
// store, which deletes them at shutdown; the cache then knows its names are gone.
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
    bool ensureSize(int width, int height);
    // Drops the names once the graphics store has deleted everything.
    void checkStillOwned();

    unsigned int framebuffer = 0, colourBuffer = 0;
    int width = 0, height = 0;
    int target = 0;       // the framebuffer bound before the capture
    int generation = -1;  // of the graphics store when the names were made
    bool valid = false;
    BackdropState kept;
};
