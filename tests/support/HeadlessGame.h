#pragma once
#include <functional>

// The whole game as its start-up builds it, without the window: the settings read from the
// HOME of the test, the loading screen drawn, the star-map registry, every scene in the
// order the game makes them, the saved settings applied, the main menu requested and the
// tutorial scripts built. A pass is one pass of the game's main loop at a fixed step: the
// active scene's update with the hand-over, the input (the caller's, through the real
// window handlers), the tutorial's upkeep and, when asked, a drawn frame. Needs a current
// GL context. The destructor shuts down in the game's order and puts the process-wide state
// back as a fresh process has it, so the next game starts from the same place.
class HeadlessGame {
public:
    static constexpr float frameSeconds = 0.02f;

    HeadlessGame();
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void pass(const std::function<void()>& input = {}, bool drawn = false);
    // Clears the target and draws the active scene, as the game draws a frame.
    static void drawFrame();

    long passes = 0;

private:
    static void createScenes();
    static void resetProcessState();
};
