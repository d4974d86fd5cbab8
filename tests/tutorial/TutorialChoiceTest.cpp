#include "starmap/StarMapRegistry.h"
#include "tutorial/TutorialFixture.h"

namespace {
const int none = -1, noMap = -1;

// The script chosen as the star map hands over to a round, with the registry's real maps.
class TutorialChoiceTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        StarMapRegistry::shared().build();
    }
    void TearDown() override {
        StarMapRegistry::shared().release();
        GameRun::shared().currentMap = nullptr;
        TutorialFixture::TearDown();
    }
    // The index of the running script, or none.
    static int running() {
        const TutorialState& t = tutorial();
        if (!t.tutorialRunning || !t.currentTutorial)
            return none;
        return static_cast<int>(t.currentTutorial - t.tutorials.data());
    }
};

TEST_F(TutorialChoiceTest, TheScriptFollowsTheLevelTheMapAndTheRoundsPlayed) {
    const struct {
        int level, map, roundsPlayed, script;
    } cases[] = {
        // The first level on the first map: one script per round for three rounds, then the last.
        {0, 0, 0, 0},
        {0, 0, 1, 1},
        {0, 0, 2, 2},
        {0, 0, 3, 3},
        {0, 0, 4, 3},
        {0, 0, 9, 3},
        {0, 0, -1, none},
        // No map counts as the first.
        {0, noMap, 0, 0},
        {0, noMap, 2, 2},
        {0, noMap, 5, 3},
        // Any other map at the first level: the last script from the first round on.
        {0, 1, 0, 3},
        {0, 1, 2, 3},
        {0, 17, 1, 3},
        // The next three levels: always the last script; harder levels: none.
        {1, 0, 0, 3},
        {2, 5, 1, 3},
        {3, 0, 2, 3},
        {4, 0, 0, none},
        {7, 1, 3, none},
        {10, 0, 0, none},
    };
    StarMapRegistry& registry = StarMapRegistry::shared();
    for (const auto& c : cases) {
        GameRun& run = GameRun::shared();
        run.difficultyIndex = c.level;
        run.currentMap = c.map == noMap ? nullptr : registry.map(c.map);
        run.roundsPlayed = c.roundsPlayed;
        chooseTutorial();
        EXPECT_EQ(running(), c.script) << "level " << c.level << " map " << c.map << " after " << c.roundsPlayed
                                       << " rounds";
        if (c.script != none) {
            EXPECT_EQ(tutorial().currentStepIndex, 0);
        }
    }
}

// Choosing starts the script from its first step, every step waiting again with its hint from
// the start, except that the hint timers carry on from the last run.
TEST_F(TutorialChoiceTest, ChoosingResetsTheScriptButKeepsItsHintTimers) {
    GameRun::shared().roundsPlayed = 1;
    chooseTutorial();
    for (auto& step : tutorial().currentTutorial->steps) {
        step->state = StepState::Shown;
        step->delayTimer = 2.0f;
        step->hintTimer = 0.3f;
        step->hintPhase = 3;
        step->loopPhase = step->lastPhase = 2;
        step->finishPhaseNow = true;
    }
    tutorial().currentStepIndex = 5;
    chooseTutorial();
    EXPECT_EQ(tutorial().currentStepIndex, 0);
    for (auto& step : tutorial().currentTutorial->steps) {
        EXPECT_EQ(step->state, StepState::Waiting);
        EXPECT_EQ(step->delayTimer, 0.0f);
        EXPECT_EQ(step->hintTimer, 0.3f);
        EXPECT_EQ(step->hintPhase, 0);
        EXPECT_EQ(step->loopPhase, 0);
        EXPECT_EQ(step->lastPhase, 100);
        EXPECT_FALSE(step->finishPhaseNow);
    }
    GameRun::shared().difficultyIndex = 5;
    chooseTutorial();
    EXPECT_FALSE(tutorial().tutorialRunning) << "a level without tutorial stops the running one";
    EXPECT_EQ(tutorial().currentTutorial, nullptr);
}
}
