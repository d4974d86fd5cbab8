#include "starmap/NavigationFixture.h"

#include <ostream>

#include "combat/SceneCombat.h"
#include "ui/HudLabel.h"
#include "ui/SystemCursor.h"

// Play on the new-game screen (command 904) through the real command handler: the map gets
// its rewards, the counters start afresh with the lives of the level for the map's size,
// the round's ability set-up is told a new game began, and the star map is entered with the
// start-of-game transition, nothing of an earlier game carried over.
namespace {
bool cursorVisible = true;
void recordCursor(bool visible) { cursorVisible = visible; }

class NewGameStartTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        systemCursor::install(recordCursor);
        cursorVisible = true;
    }
    void TearDown() override {
        systemCursor::install(nullptr);
        NavigationFixture::TearDown();
    }
    // Play pressed on the new-game screen; the scenes not yet run.
    void pressPlay(StarMap* map, int difficulty) {
        GameRun::shared().currentMap = map;
        GameRun::shared().difficultyIndex = difficulty;
        scenes.activeScene = scenes.get(SceneId::NewGame);
        handleCommand(cmdStartGame);
    }
};

struct LivesRow {
    const char* name;
    const char* map;
    int difficulty;
    int lives;
};

void PrintTo(const LivesRow& row, std::ostream* out) { *out << row.map << " at level " << row.difficulty; }

class StartingLives : public NewGameStartTest, public testing::WithParamInterface<LivesRow> {};

TEST_P(StartingLives, ComeFromTheLevelAndTheMapSize) {
    const LivesRow& row = GetParam();
    auto combat = std::make_unique<SceneCombat>();
    SceneCombat* round = combat.get();
    scenes.set(SceneId::Combat, std::move(combat));
    round->chooser.poolRebuildPending = round->chooser.pairsRebuildPending = false;
    GameRun& run = GameRun::shared();
    run.coins = 4;
    run.roundsPlayed = 7;
    StarMap& map = mapNamed(row.map);

    pressPlay(&map, row.difficulty);
    EXPECT_EQ(run.lives, row.lives);
    EXPECT_EQ(run.coins, 0);
    EXPECT_EQ(run.roundsPlayed, 0);
    auto* lives = static_cast<HudLabel*>(SceneWithTopHud::topHud()->rows[0].components[2].get());
    EXPECT_EQ(lives->value.text, std::to_string(row.lives));
    EXPECT_NE(map.exitPoint(), nullptr) << "rewards placed";
    EXPECT_TRUE(round->chooser.poolRebuildPending);
    EXPECT_EQ(round->chooser.pairsRebuildPending, map.sizeClass() != MapSizeClass::Tiny);
    EXPECT_FALSE(cursorVisible);
    EXPECT_EQ(scenes.pendingScene, navigation);

    settle();
    EXPECT_EQ(scenes.activeScene, navigation);
    EXPECT_EQ(navigation->sequenceIndex, 2) << "entered with the start-of-game transition";
    EXPECT_TRUE(cursorVisible) << "shown again once the star map is in";
    EXPECT_EQ(navigation->popupState, SceneNavigation::NoPopup);
}

// The level table's rows, and a level only a settings file can bring.
INSTANTIATE_TEST_SUITE_P(NewGame, StartingLives,
                         testing::Values(LivesRow{"TinyMapAtBeginner1", "Beginner 1", 0, 9},
                                         LivesRow{"TinyMapAtEasy1", "Beginner 3", 2, 6},
                                         LivesRow{"ShortMapAtInsane", "Triple 1", 10, 3},
                                         LivesRow{"NormalMapAtModerate2", "Double 2", 5, 7},
                                         LivesRow{"LevelOutsideTheTable", "Crossing 2", 11, 6}),
                         [](const testing::TestParamInfo<LivesRow>& info) { return std::string(info.param.name); });

// Play was pressed on a point and the round left unfinished (the player surrendered); the
// next game, on another map or with none chosen, must not unlock that point when its
// start-of-game transition runs the round-won action.
TEST_F(NewGameStartTest, ANewGameForgetsThePointAndPopupOfTheGameBefore) {
    for (bool withMap : {true, false}) {
        SCOPED_TRACE(withMap ? "another map" : "no map");
        startGame("Beginner 4", 0);
        StarMapPoint& entered = *GameRun::shared().currentMap->points[0];
        hover(entered);
        ASSERT_EQ(pressButton(*navigation->pointPopup, *navigation->playButton), cmdPlayPoint);
        settle();
        ASSERT_EQ(GameRun::shared().currentPoint, &entered);

        pressPlay(withMap ? &mapNamed("Beginner 1") : nullptr, 0);
        EXPECT_EQ(GameRun::shared().currentPoint, nullptr);
        EXPECT_EQ(navigation->hoveredPoint, nullptr);
        EXPECT_EQ(navigation->popupState, SceneNavigation::NoPopup);
        EXPECT_TRUE(navigation->popupDismissable);
        settle();
        EXPECT_EQ(entered.access, PointAccess::Reachable) << "not unlocked by the next game";
        EXPECT_EQ(navigation->popupState, SceneNavigation::NoPopup);
        mapNamed("Beginner 4").resetMap();
    }
}

TEST_F(NewGameStartTest, WithoutTheStarMapScenePlayDoesNothing) {
    scenes.set(SceneId::Navigation, nullptr);
    GameRun::shared().lives = 2;
    pressPlay(&mapNamed("Beginner 1"), 0);
    EXPECT_EQ(GameRun::shared().lives, 2);
    EXPECT_EQ(scenes.pendingScene, nullptr);
    EXPECT_TRUE(cursorVisible);
}
}
