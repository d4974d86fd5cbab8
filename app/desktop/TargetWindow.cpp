/*
 * Returns the saved fullscreen choice unchanged and ignores display mode changes.
 */
#include "app/TargetWindow.h"

namespace targetWindow {
bool opensFullscreen(bool saved) { return saved; }

void followDisplayModeChanges() {}
}
