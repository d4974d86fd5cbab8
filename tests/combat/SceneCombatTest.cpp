#include "combat/SceneCombat.h"
#include "combat/CombatFixture.h"
#include "render/BitmapFont.h"
#include "ui/PointerState.h"
#include "ui/SceneRegistry.h"

#include <algorithm>

namespace {
const float frame = 0.05f;

// The combat scene in a real GL context, registered and active as in the game, with a plain
// scene standing in for the defeat screen so that requests for it can be seen.
class SceneCombatTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        scene = std::make_unique<SceneCombat>();
        SceneRegistry& scenes = SceneRegistry::shared();
        scenes.activeScene = scene.get();
        scenes.set(SceneId::Defeat, std::make_unique<Scene>("Defeat"));
        GameRun::shared().lives = 5;
        // The first round of a game, without abilities (whose bursts from turrets the tests
        // wreck would keep the round going), whichever tests ran before in this process.
        GameRun::shared().roundsPlayed = 0;
        CombatRound::shared().combatState = CombatState::Setup;
        scene->update(frame);
    }
    void TearDown() override {
        SceneRegistry& scenes = SceneRegistry::shared();
        scenes.activeScene = scenes.pendingScene = nullptr;
        scenes.set(SceneId::Defeat, nullptr);
        scene.reset();
        deleteFonts();
        CombatFixture::TearDown();
    }
    void orderEveryShip() {
        CombatRound& round = CombatRound::shared();
        for (auto& ship : round.ships) {
            ship->attackTarget = round.turrets[ship->group == 1 ? 0 : 4].get();
            ship->moveTo(ship->position + Vec2{0.3f, 0.0f});
        }
    }
    static Ship& ship(int i) { return *CombatRound::shared().ships[static_cast<std::size_t>(i)]; }
    static void loseShipNow(Ship& s) {
        s.hp = 0.0f;
        s.deathPhase = Unit::Exploded;  // its explosion over: the next update counts the loss
    }
    static bool defeatRequested() {
        return SceneRegistry::shared().pendingScene == SceneRegistry::shared().get(SceneId::Defeat);
    }

    std::unique_ptr<SceneCombat> scene;
};

TEST_F(SceneCombatTest, ARoundIsSetUpAndWaitsUntilEveryShipHasAnAttackAndAMoveOrder) {
    CombatRound& round = CombatRound::shared();
    ASSERT_EQ(round.ships.size(), 6u);
    ASSERT_EQ(round.turrets.size(), 8u);
    EXPECT_EQ(round.combatState, CombatState::AwaitingOrders);
    EXPECT_EQ(GameRun::shared().roundsPlayed, 1);
    const int shipIndices[6] = {3, 2, 1, 3, 2, 1}, turretIndices[8] = {4, 3, 2, 1, 4, 3, 2, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ship(i).index, shipIndices[i]);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(round.turrets[static_cast<std::size_t>(i)]->index, turretIndices[i]);
    EXPECT_GT(ship(0).position.y, round.field.fieldCentreY) << "group 1 above the station's level";
    EXPECT_LT(ship(3).position.y, round.field.fieldCentreY);

    orderEveryShip();
    ship(5).stop();
    for (int i = 0; i < 100; ++i)
        scene->update(frame);
    EXPECT_EQ(round.combatState, CombatState::AwaitingOrders) << "five ships ordered";
    EXPECT_EQ(round.roundTimer, 0.0f);
    EXPECT_TRUE(round.projectiles.empty()) << "the turrets do not shoot";
    ship(5).moveTo({0, 0});
    scene->update(frame);
    EXPECT_EQ(round.combatState, CombatState::Running);
    scene->update(frame);
    EXPECT_GT(round.roundTimer, 0.0f);
}

TEST_F(SceneCombatTest, TwoShipsLostInOneFrameCostALifeEachAndDefeatComesOnce) {
    orderEveryShip();
    scene->update(frame);
    GameRun::shared().lives = 2;
    loseShipNow(ship(0));
    loseShipNow(ship(1));
    loseShipNow(ship(2));
    scene->update(frame);
    EXPECT_EQ(GameRun::shared().lives, 0) << "never below 0";
    EXPECT_TRUE(defeatRequested());
    SceneRegistry::shared().pendingScene = nullptr;
    scene->transitionState = Scene::None;  // as if the defeat request had not paused the round
    loseShipNow(ship(3));
    scene->update(frame);
    EXPECT_FALSE(defeatRequested()) << "the defeat is shown once";
}

TEST_F(SceneCombatTest, LosingTheLastShipWithLivesLeftIsDefeat) {
    orderEveryShip();
    scene->update(frame);
    GameRun::shared().lives = 10;
    for (int i = 0; i < 5; ++i)
        loseShipNow(ship(i));
    scene->update(frame);
    EXPECT_EQ(GameRun::shared().lives, 5);
    EXPECT_FALSE(defeatRequested()) << "one ship and five lives left";
    loseShipNow(ship(5));
    scene->update(frame);
    EXPECT_EQ(GameRun::shared().lives, 4);
    EXPECT_TRUE(defeatRequested()) << "no ship left";
}

TEST_F(SceneCombatTest, VictoryWaitsForLostShipsToFinishExplodingAndThenNoLossCounts) {
    orderEveryShip();
    scene->update(frame);
    CombatRound& round = CombatRound::shared();
    round.projectiles.clear();
    for (auto& turret : round.turrets)
        turret->hp = 0.0f;
    ship(2).hp = 0.0f;  // still to explode
    scene->update(frame);
    EXPECT_EQ(round.combatState, CombatState::Running) << "a ship is still exploding";
    for (int i = 0; i < 20 && round.combatState == CombatState::Running; ++i)
        scene->update(frame);
    EXPECT_EQ(round.combatState, CombatState::Ending);
    EXPECT_EQ(GameRun::shared().lives, 4) << "its life was counted before the round was won";
    EXPECT_FALSE(std::any_of(round.ships.begin(), round.ships.end(), [](auto& s) { return s->hasMoveOrder; }))
        << "every move order is cleared";

    loseShipNow(ship(0));
    for (int i = 0; i < 5; ++i)
        scene->update(frame);
    EXPECT_EQ(GameRun::shared().lives, 4) << "after victory a lost ship costs nothing";
    EXPECT_FALSE(defeatRequested());
}
}

namespace {
// Starting a transition runs its first step at once, but only the transition part: the round
// is set up by the scene's next update, never inside the scene change.
TEST_F(SceneCombatTest, AScenesChangeNeverRunsTheRoundInsideIt) {
    CombatRound& round = CombatRound::shared();
    round.combatState = CombatState::Setup;
    round.clear();
    int roundsBefore = GameRun::shared().roundsPlayed;
    scene->startTransitionIn(1);
    EXPECT_EQ(scene->backdropAlpha, 0.0f) << "the first (black) step holds at once";
    EXPECT_TRUE(round.ships.empty());
    EXPECT_EQ(GameRun::shared().roundsPlayed, roundsBefore);
    scene->update(frame);
    EXPECT_EQ(round.ships.size(), 6u);
}
}

namespace {
// A running round left for another screen (the in-game menu) stands still from the first frame
// of the way out to the last, the one that hands the screen over included.
TEST_F(SceneCombatTest, ARoundLeftForAnotherScreenStandsStillUntilTheHandOver) {
    CombatRound& round = CombatRound::shared();
    orderEveryShip();
    for (int i = 0; i < 4; ++i)
        scene->update(frame);
    ASSERT_EQ(round.combatState, CombatState::Running);
    Scene menu("In Game Menu");
    requestScene(&menu, 0);
    const float timer = round.roundTimer;
    const Vec2 position = ship(0).position;
    bool handedOver = false;
    for (int i = 0; i < 200 && !handedOver; ++i)
        handedOver = scene->update(frame);
    ASSERT_TRUE(handedOver);
    EXPECT_EQ(round.roundTimer, timer);
    EXPECT_TRUE(ship(0).position == position);
    SceneRegistry::shared().pendingScene = nullptr;
}
}

namespace {
// A press belongs to the HUD wherever the top strip lies, its empty part between the guide
// button and the difficulty label included: it must give no order to the field below it.
TEST_F(SceneCombatTest, PressesOnTheTopStripGiveNoOrderAndJustBelowItDo) {
    scene->selectGroup(3);
    PointerState& pointer = PointerState::shared();
    // A press, a move to (x + dx, y + dy) with the button held, and the release there.
    auto pressMoveRelease = [&](bool left, float x, float y, float dx, float dy) {
        bool& held = left ? pointer.leftButtonHeld : pointer.rightButtonHeld;
        held = true;
        scene->onMouse(x, y, MouseAction::Press);
        scene->onMouse(x + dx, y + dy, MouseAction::Drag);
        held = false;
        scene->onMouse(x + dx, y + dy, MouseAction::Release);
    };
    auto leftClick = [&](float x, float y) { pressMoveRelease(true, x, y, 40, -30); };
    auto rightDrag = [&](float x, float y) { pressMoveRelease(false, x, y, 300, -10); };
    const float stripEmptyX = -230.0f, stripEmptyY = 520.0f, belowStripY = 460.0f;
    ASSERT_TRUE(scene->pointerOnHud(stripEmptyX, stripEmptyY));
    ASSERT_FALSE(scene->pointerOnHud(stripEmptyX, belowStripY));

    leftClick(stripEmptyX, stripEmptyY);
    rightDrag(stripEmptyX, stripEmptyY);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(ship(i).hasMoveOrder) << "ship " << i;
    EXPECT_EQ(scene->commands.selectedShips.size(), 6u) << "no selection rectangle replaced the selection";

    rightDrag(stripEmptyX, belowStripY);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(ship(i).hasMoveOrder) << "the same line order below the strip reaches ship " << i;
    pointer = PointerState();
}
}
