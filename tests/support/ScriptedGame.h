#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "starmap/Reward.h"
#include "support/ScriptedPlayer.h"

class HeadlessGame;
class Scene;
class SceneCombat;
class SceneGameResult;
class SceneNavigation;
class StarMapPoint;

// What a scripted game is asked to play.
struct GameChoice {
    int mapIndex = 0;             // registry index, chosen on the map list
    int level = 0;                // chosen on the difficulty list (the first map keeps the first level)
    std::uint32_t seed = 1;       // the shared random source and the player's own generators
    float aimErrorPx = 0.0f;      // the player's aim at turrets during a round (see ScriptedPlayer)
    bool carefulPlayer = true;    // pulls hurt ships out and focuses its fire (see ScriptedPlayer)
    int surrenderInRound = 0;     // 0: never; n: from the in-game menu once round n runs
    int surrenderAfterRound = 0;  // 0: never; n: from the in-game menu on the star map after round n
    int detourInRound = 0;        // 0: never; n: in round n the player looks into the in-game menu and the
                                  // guide and comes back, and after it into the guide from the star map
    bool playAsSetUp = false;     // Play at once with the level and map the set-up screen shows
    bool chooseLevel = true;      // false: only the map is chosen, the level stays as the screen shows it
    int exploreRounds = 0;        // rounds played before a known exit is taken while other points are open
    int drawEvery = 500;          // passes between drawn frames; 0 draws none
};

enum class GameResult { Unfinished, Victory, Defeat };

// One combat round of a game as it went.
struct RoundRecord {
    enum Outcome { Running, Won, Lost, Surrendered };
    int number = 0;       // the rounds played once it was set up
    int point = -1;       // the map point it was fought for
    bool atExit = false;  // that point held the exit
    int tutorial = -1;    // the script that ran in it, -1 for none
    std::vector<int> tasksShown;
    int stepActionsRefused = 0;
    Outcome outcome = Running;
    int livesBefore = 0, livesAfter = 0;
    long passes = 0;  // main-loop passes with the combat scene on screen
    float roundTime = 0.0f;
};

// What happened in a scripted game, for the tests' checks and for replays: two games played
// from the same choice must leave the same transcript.
struct GameHistory {
    std::string mapName;
    int levelPlayed = -1;
    bool difficultyButtonRefused = false;  // the set-up screen kept its Difficulty button inactive
    std::vector<RoundRecord> rounds;
    std::array<int, rewardKindCount> collected{};  // by kind; Shop counts shops won, Random random points won
    int revealsBought = 0, livesBought = 0, shopsReopened = 0;
    int detours = 0;                          // visits to the in-game menu or the guide that came back to the game
    std::vector<std::pair<long, int>> lives;  // (pass, lives) at the start of play and at each change
    GameResult result = GameResult::Unfinished;
    bool surrendered = false;
    bool stuck = false;                                      // no point could be entered
    int shownRounds = -1, shownLives = -1, shownCoins = -1;  // the result screen's summary
    bool backAtNewGame = false;
    bool mapResetAfterNext = false;
    long passes = 0;
    std::vector<std::string> faults;  // rules broken on the way, the first few of them
    double cpuSeconds = 0.0;          // not part of the transcript

    int roundsWon() const;
    int purchases() const { return revealsBought + livesBought; }
    // Everything above but the CPU time, one fact a line.
    std::string transcript() const;
};

// A player of whole games made of test code. It starts at the main menu and goes through the
// real input handlers, pressing buttons where the panels put them: New Game, Map Select and a
// map, Difficulty and a level, Play; on the star map it hovers the reachable points, enters
// one (a known exit when it is time, else a point not won yet, as its generator picks), takes
// its reward with Back, buys what a shop sells while it has coins; it plays every round with
// a ScriptedPlayer (who also does what the tutorial's steps ask); it surrenders through the
// in-game menu when told to; and on the result screen it presses Next, back to New Game.
// Every pass it checks the rules of the run (counters never below 0, the top HUD showing the
// run) and records what happened.
class ScriptedGame {
public:
    static const long longestGamePasses = 4L * 3600 * 50;  // four hours of play
    static const long longestRoundPasses = 30L * 60 * 50;  // half an hour

    ScriptedGame(HeadlessGame& game, const GameChoice& choice);

    // Plays from the screen it finds (the main menu, or New Game after an earlier game) until
    // New Game is back after the result.
    GameHistory play();

    ScriptedPlayer player;
    // A test's own look at the game after every pass.
    std::function<void()> afterEachPass;

private:
    enum class Phase { SettingUp, Playing, Ended, Done };

    void act();
    void actOnNewGame(Scene& scene);
    void actOnPagedList(Scene& scene, int entryId, int entry, bool& chosen);
    void actOnStarMap(SceneNavigation& navigation);
    void actOnShop(SceneNavigation& navigation);
    void collectRoundReward(SceneNavigation& navigation);
    void reopenShop(SceneNavigation& navigation);
    void enterAPoint(SceneNavigation& navigation);
    bool hover(SceneNavigation& navigation, const StarMapPoint& point);
    void actOnCombat(SceneCombat& combat);
    void actOnResult(SceneGameResult& result, GameResult kind, int nextId);
    bool takeDetour(Scene& scene);
    void checkMapReset();
    void pressOrFault(Scene& scene, int id);

    void observe();
    void observeRound();
    void checkRules();
    void fault(const std::string& what);

    HeadlessGame& game;
    GameChoice choice;
    GameHistory history;
    std::mt19937 random;
    Phase phase = Phase::SettingUp;
    bool mapChosen = false, levelChosen = false;
    bool surrendering = false;
    // The way of a detour: into the menu, back to the round, into the guide, back to the round,
    // then on the star map into the guide and back.
    enum class Detour { None, InMenu, BackFromMenu, InGuide, BackInRound, InGuideFromMap, Done };
    Detour detour = Detour::None;
    float roundTimeLeft = 0.0f;
    const StarMapPoint* shopShown = nullptr;  // the shop whose popup has been seen this visit
    bool shopReopenDue = false;
    int roundsSeen = 0;
    bool roundOpen = false;
};
