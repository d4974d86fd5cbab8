#pragma once
#include "app/FrameStep.h"

#include <functional>

// The whole game as its start-up builds it, without the window: the settings read from the
// HOME of the test, the loading screen drawn, the star-map registry, every scene in the
// order the game makes them, the saved settings applied, the main menu requested and the
// tutorial scripts built. A pass is one pass of the game's own frame step at a fixed step,
// with the caller's input (through the real window handlers) in place of the event poll and,
// when asked, a drawn frame. Needs a current GL context. The destructor shuts down in the
// game's order and resets the process as the game does, so the next game starts from the
// same place.
class HeadlessGame {
public:
    static constexpr int frameMicros = 20000;

    HeadlessGame();
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void pass(const std::function<void()>& input = {}, bool drawn = false);
    // Clears the target and draws the active scene, as the game draws a frame.
    static void drawFrame();

    long passes = 0;

private:
    const std::function<void()>* passInput = nullptr;
    FrameStep frame;
};
