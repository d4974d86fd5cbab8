#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

class SceneCombat;
struct TutorialStep;
struct Vec2;

// A player made of test code: it plays combat rounds through the game's real input handlers
// (keys, presses, moves with a button held and releases, in reference pixels of a 1920 × 1080
// viewport), giving every ship its orders and then, now and then, new selections, attacks,
// formation moves, lines and stops, as its seeded generator decides. While a tutorial step
// asks for something, it waits a moment, as a reader does, and then does exactly that.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(std::uint32_t seed);

    // Looks at the round once a frame and acts when it is time to.
    void play(SceneCombat& scene);
    // A new round is set up: the record of its tutorial steps starts empty.
    void startRound();

    // The input, as the window system would deliver it.
    static void key(int glfwKey);
    static void moveTo(float x, float y);
    static void press(bool left);
    static void release(bool left);
    static void click(float x, float y);
    static void drag(bool left, float fromX, float fromY, float toX, float toY);
    // What a shown tutorial step asks for, done at its own points: its key, its line drawn with
    // the right button, a click on its turret, its selection rectangle, or a click on its point.
    static void performStep(const TutorialStep& step);

    int ordersGiven = 0;
    // How far (reference pixels) at most the player's clicks on turrets land from their
    // centres, in a random direction: 0 aims true; well beyond the pick radius most attacks
    // become moves towards the station instead.
    float aimErrorPx = 0.0f;
    // A careful player also takes hurt ships out of the circle while others fight on, and
    // mostly sends a group at the weakest turret of its own colour; the others only act at random.
    bool careful = false;
    // A ship below this share of its hit points counts as hurt.
    float hurtMark = 0.35f;
    // Frames a tutorial step is on screen before the player acts on it.
    int stepReactionFrames = 8;
    // Called just before the player does what a shown step asks (a test's wrong tries).
    std::function<void(const TutorialStep&)> beforeStepAction;
    // The tasks of the steps shown to the player, in order, and how many of its step actions
    // did not move the script on.
    std::vector<int> stepsShown;
    int stepActionsRefused = 0;

private:
    void giveStartingOrders(SceneCombat& scene);
    void actDuringTheRound(SceneCombat& scene);
    void noteShownStep();
    void followTutorial();
    bool attackSomeTurret(int group);
    bool focusOnWeakestTurret(int group);
    bool pullOutAHurtShip();
    void clickOnTurret(Vec2 centre);
    // A point (reference pixels) around the station at a fraction of the attack radius.
    static Vec2 nearStation(float fraction, float degrees);

    std::mt19937 random;
    int framesUntilNextAction = 0;
    int shownStepIndex = -1;
    int shownFor = 0;
};
