#pragma once
#include <cstdint>
#include <vector>

struct GLFWcursor;

// The mouse cursors, drawn for 24-pixel steps of height per 1080 viewport lines. The one
// whose picture height best fits the viewport height is shown.
class Cursors {
public:
    struct CursorRecord {
        std::vector<std::uint8_t> pixels;  // power-of-two padded RGBA
        GLFWcursor* cursor = nullptr;
        int imageHeight = 0;  // the picture's own height
    };

    static Cursors& shared();

    // Loads "Mouse Cursor Size 1.png" to "... 3.png"; a picture that does not load is skipped.
    void build();
    // Shows the cursor that fits the current viewport.
    void choose();
    // Frees the cursors (after the window system is gone).
    void release();

    // Index of the record whose height / 24 is closest to viewportHeight / 1080; the earlier
    // one on a tie; −1 for none.
    static int bestIndex(const std::vector<int>& imageHeights, int viewportHeight);

private:
    std::vector<CursorRecord> records;
};
