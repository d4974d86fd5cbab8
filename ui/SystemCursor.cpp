/*
 * Forwards show and hide requests through one shared function pointer.
 */
#include "ui/SystemCursor.h"

namespace {
systemCursor::VisibilityHandler installed = nullptr;
}

namespace systemCursor {
// A later call replaces the handler; nullptr stops the forwarding.
void install(VisibilityHandler handler) { installed = handler; }

void setVisible(bool visible) {
    if (installed)
        installed(visible);
}
}
