#pragma once
#include <functional>

// One pass of the main loop's frame work, in the game's order: the active scene's update and
// the hand-over to the pending scene, the window system's event poll (every input handler
// runs there), the music playlist's upkeep, the tutorial's upkeep, the frame statistics, the
// drawn frame and the buffer swap. The desktop loop, the browser's animation-frame callback
// and the tests' headless game all run their frames through it; how events arrive and how a
// drawn frame is shown is handed in.
class FrameStep {
public:
    struct Hooks {
        std::function<void()> pollEvents;   // runs the input handlers; may be empty
        std::function<void()> swapBuffers;  // shows the drawn frame; may be empty
        // Whether a frame can be drawn now, asked after the event poll (a window resized
        // beyond what can be drawn is not); may be empty.
        std::function<bool()> drawable = nullptr;
    };

    explicit FrameStep(Hooks hooks);

    // One frame that advances the game by stepMicros (the pacing has already clamped it).
    // Without `drawn` the frame is neither drawn nor swapped (a headless pass).
    void run(int stepMicros, bool drawn = true);

    // Clears the target to opaque black and draws the active scene back to front, the sprite
    // batch drawn out at the end.
    static void drawActiveScene();

    // Waiting texture uploads go on until the frame has taken this long since it began, so
    // that the loading screen's fade and the main menu's keep a frame rate of about 60 while
    // the other scenes' pictures go in; a frame that took longer uploads nothing.
    static constexpr int uploadUntilMicros = 16000;

private:
    Hooks hooks;
};
