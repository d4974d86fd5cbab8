#pragma once
#include <cstdint>
#include <vector>

// The whole life of the program: start-up, the main loop and the ordered shutdown all run
// inside the constructor; the destructor releases what outlives the shutdown (the scenes,
// the cursors, the icon pixels).
class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    void setWindowIcon();
    void createScenes();
    void runMainLoop();
    static void drawFrame();
    void shutdown();

    std::vector<std::uint8_t> iconPixels;
};
