/*
 * Turns up to three pictures into window-system cursors and shows the one that suits the viewport
 * height. build() fills the records and ends in choose(), which can run again after a resize
 * because it reads the viewport afresh. release() asks AppState whether the window system still
 * exists before it destroys anything.
 */
#include "app/Cursors.h"

#include "app/AppState.h"
#include "platform/ProcessWide.h"
#include "render/Coordinates.h"
#include "render/PngLoader.h"

#include <GLFW/glfw3.h>
#include <cmath>

Cursors& Cursors::shared() { return processWide<Cursors>(); }

// For heights 24, 36 and 48 and a viewport of 1440 lines the target is 1.33; the distances are
// 0.33, 0.17 and 0.67, so index 1 wins.
int Cursors::bestIndex(const std::vector<int>& imageHeights, int viewportHeight) {
    float target = static_cast<float>(viewportHeight) / coords::referenceHeight;
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < imageHeights.size(); ++i) {
        float distance = std::fabs(static_cast<float>(imageHeights[i]) / 24.0f - target);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void Cursors::build() {
    const char* const names[] = {"Mouse Cursor Size 1.png", "Mouse Cursor Size 2.png", "Mouse Cursor Size 3.png"};
    for (const char* name : names) {
        PngImage png = loadPng(name, false);
        if (png.paddedWidth == 0 || png.paddedHeight == 0 || png.pixels.empty())
            continue;
        CursorRecord record;
        record.pixels = png.pixels;
        // The unpadded height decides the fit; padding to a power of two would make the picture
        // count as taller than it looks.
        record.imageHeight = static_cast<int>(png.height);
        GLFWimage image{static_cast<int>(png.paddedWidth), static_cast<int>(png.paddedHeight), record.pixels.data()};
        record.cursor = glfwCreateCursor(&image, 0, 0);
        records.push_back(std::move(record));
    }
    choose();
}

void Cursors::choose() {
    std::vector<int> heights;
    for (const CursorRecord& record : records)
        heights.push_back(record.imageHeight);
    int best = bestIndex(heights, AppState::shared().viewport.height);
    GLFWwindow* window = AppState::shared().window;
    // A record whose cursor could not be created keeps its place, so indexes into heights and
    // records agree. If it wins, the current cursor stays.
    if (best >= 0 && records[best].cursor && window)
        glfwSetCursor(window, records[best].cursor);
}

// Terminating the window system already destroys its cursors; only the pixels remain then.
void Cursors::release() {
    if (!AppState::shared().windowSystemClosed)
        for (CursorRecord& record : records)
            if (record.cursor)
                glfwDestroyCursor(record.cursor);
    records.clear();
}
