#pragma once

// Shows or hides the window system's mouse pointer for the scenes, which sit below the
// window code: the application installs the function that does it once its window exists.
namespace systemCursor {
using VisibilityHandler = void (*)(bool visible);

void install(VisibilityHandler handler);
// Does nothing until a handler is installed (tests without a window).
void setVisible(bool visible);
}
