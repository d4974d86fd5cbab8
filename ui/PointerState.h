#pragma once

// Where the mouse is and which of its buttons are down: written by the window's input
// handlers, read by the scenes (the backdrop's parallax, the combat scene's drags). One
// instance for the process.
struct PointerState {
    static PointerState& shared();

    float x = 0.0f, y = 0.0f;  // last pointer position in reference pixels
    bool leftButtonHeld = false, rightButtonHeld = false;
};
