#pragma once

// The 16:9 drawing rectangle inside the window, in window pixels, in the form the OpenGL
// viewport call takes. Bars fill the long side of a window of another shape.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;

    // The viewport for a framebuffer of that size; a height of 0 or less keeps `previous`
    // (a minimised window reports height 0).
    static Viewport fit(int framebufferWidth, int framebufferHeight, const Viewport& previous);

    // A window position (pixels, y down) in reference pixels (origin at the centre, y up).
    float referenceX(double windowX) const;
    float referenceY(double windowY) const;

    bool operator==(const Viewport& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};
