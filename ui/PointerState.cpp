/*
 * Creates the single shared pointer record when shared() is first called.
 */
#include "ui/PointerState.h"

PointerState& PointerState::shared() {
    static PointerState instance;
    return instance;
}
