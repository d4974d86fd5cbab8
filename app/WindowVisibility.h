#pragma once
#include <cstdint>

struct GLFWwindow;

// Whether the window is on the screen: mapped and not iconified. A window off the screen is
// not drawn, and the main loop sleeps in the event wait instead. Asking is a round trip to
// the window system that allocates in its library, so a window with the input focus is not
// asked (the window system takes the focus from a window it unmaps or iconifies), one on the
// screen at most every quarter second (it may go on drawing that long after it is hidden),
// one off the screen on every call.
class WindowVisibility {
public:
    static WindowVisibility& shared();

    bool onScreen(GLFWwindow* window, std::int64_t nowMicros);
    // From the window's focus callback.
    void setFocused(bool hasFocus) { focused = hasFocus; }

private:
    bool shown = true;
    bool focused = false;
    bool asked = false;
    std::int64_t lastAsked = 0;
};
