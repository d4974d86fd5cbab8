#pragma once
#include <cstdint>
#include <random>

class SceneCombat;
struct Vec2;

// A player made of test code: it plays combat rounds through the game's real input handlers
// (keys, presses, moves with a button held and releases, in reference pixels of a 1920 × 1080
// viewport), giving every ship its orders and then, now and then, new selections, attacks,
// formation moves, lines and stops, as its seeded generator decides.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(std::uint32_t seed);

    // Looks at the round once a frame and acts when it is time to.
    void play(SceneCombat& scene);

    // The input, as the window system would deliver it.
    static void key(int glfwKey);
    static void moveTo(float x, float y);
    static void press(bool left);
    static void release(bool left);
    static void click(float x, float y);
    static void drag(bool left, float fromX, float fromY, float toX, float toY);

    int ordersGiven = 0;

private:
    void giveStartingOrders(SceneCombat& scene);
    void actDuringTheRound(SceneCombat& scene);
    bool attackSomeTurret(int group);
    // A point (reference pixels) around the station at a fraction of the attack radius.
    static Vec2 nearStation(float fraction, float degrees);

    std::mt19937 random;
    int framesUntilNextAction = 0;
};
