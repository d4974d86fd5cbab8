/*
 * Plays mouse gestures into CombatCommands and checks the selection, move orders and attack orders
 * that result. The helpers write the button flag in the shared PointerState first and then pass
 * the event on, since onMouse is told a place and an action but no button. Ships and turrets live
 * in the shared CombatRound in GL units, so px and shipAtPx convert at 540 pixels to the unit.
 * Orders are read from the ships' destinations and targets, without waiting for them to arrive.
 */
#include "combat/CombatCommands.h"
#include "combat/CombatFixture.h"
#include "support/MouseActions.h"
#include "ui/PointerState.h"

namespace {
// Orders given through the commands' mouse handling, in reference pixels, with the button
// flags that the window's handlers keep.
class CombatCommandsTest : public CombatFixture {
protected:
    // The button flags outlive a test, so one that stopped halfway through a gesture would
    // otherwise leave a button held for the next.
    void TearDown() override {
        PointerState::shared() = PointerState();
        CombatFixture::TearDown();
    }
    void press(bool left, float x, float y) {
        (left ? pointer().leftButtonHeld : pointer().rightButtonHeld) = true;
        commands.onMouse(x, y, mouse::press);
    }
    void dragTo(float x, float y) { commands.onMouse(x, y, mouse::drag); }
    // The flag goes down before the event, so the handler sees this button as up while the other
    // one may still be held.
    void release(bool left, float x, float y) {
        (left ? pointer().leftButtonHeld : pointer().rightButtonHeld) = false;
        commands.onMouse(x, y, mouse::release);
    }
    static PointerState& pointer() { return PointerState::shared(); }
    static float px(float gl) { return gl * 540.0f; }
    // The reference stays good when more ships are added: the round's list holds pointers, so its
    // growth does not move the ships.
    Ship& shipAtPx(float x, float y, int group = 1) { return addShip(x / 540.0f, y / 540.0f, group); }

    CombatCommands commands;
};

TEST_F(CombatCommandsTest, AClickMovesTheSelectionInFormationAndADragOverEighteenPixelsSelects) {
    Ship& a = shipAtPx(-500, 100);
    Ship& b = shipAtPx(-500, 200);
    commands.selectGroup(3);
    // The click has to come first: the drag's empty rectangle clears the selection, and the orders
    // checked after the loop are those the click left behind.
    const struct {
        const char* what;
        float moved;
        bool selecting;
    } cases[] = {
        {"18 pixels is still a click", 18.0f, false},
        {"18.5 pixels is a drag", 18.5f, true},
    };
    for (const auto& c : cases) {
        press(true, 0, 0);
        dragTo(c.moved, 0);
        EXPECT_EQ(commands.selectionRectShown, c.selecting) << c.what;
        release(true, c.moved, 0);
        EXPECT_EQ(commands.dragButton, -1);
    }
    // The click of the first case moved both ships, keeping their formation around (18, 0).
    EXPECT_TRUE(a.hasMoveOrder && b.hasMoveOrder);
    EXPECT_NEAR(px(a.moveDestination.x), 18.0f, 1e-3);
    // The ships start 100 pixels apart and stay so: their destinations are y = -50 and y = 50,
    // with the middle at the point of the click.
    EXPECT_NEAR(px(b.moveDestination.y - a.moveDestination.y), 100.0f, 1e-3);
    EXPECT_NEAR(px(a.moveDestination.y + b.moveDestination.y) / 2, 0.0f, 1e-3);
    EXPECT_TRUE(commands.selectedShips.empty()) << "the rectangle of the second case touched no ship";
}

TEST_F(CombatCommandsTest, ARectangleSelectsTheShipsItTouchesInListOrder) {
    Ship& first = shipAtPx(-500, 100);
    shipAtPx(-500, 300);
    Ship& third = shipAtPx(-420, 100);
    // The drag runs down and to the right, over y from 150 to 50, so the second ship at y = 300
    // lies above it.
    press(true, -600, 150);
    dragTo(-300, 50);
    release(true, -300, 50);
    ASSERT_EQ(commands.selectedShips.size(), 2u);
    EXPECT_EQ(commands.selectedShips[0], &first);
    EXPECT_EQ(commands.selectedShips[1], &third);
    EXPECT_TRUE(first.selected && third.selected);
}

TEST_F(CombatCommandsTest, AttackOrdersPickATurretWithinReachAndNeverStartADrag) {
    Turret& turret = addTurret(1, 1);
    Ship& ship = shipAtPx(-500, 100);
    const float tx = px(turret.position.x), ty = px(turret.position.y);
    press(true, tx + 30, ty);
    release(true, tx + 30, ty);
    EXPECT_EQ(turret.hitFlash, 0.0f) << "a click on a turret with no ship selected flashes nothing";
    commands.selectGroup(1);
    const struct {
        const char* what;
        float dx;
        bool found;
    } cases[] = {
        {"21 pixels away", 21.0f, true},
        {"22 pixels away", 22.0f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commands.attackAt(tx + c.dx, ty), c.found) << c.what;
    // Cleared so that the checks below see only what this press and its release do.
    ship.moveDestination = {};
    ship.hasMoveOrder = false;
    press(true, tx, ty);
    EXPECT_EQ(ship.attackTarget, &turret);
    EXPECT_EQ(turret.hitFlash, 0.5f);
    EXPECT_EQ(commands.dragButton, -1) << "no drag from a turret";
    release(true, tx, ty);
    EXPECT_FALSE(ship.hasMoveOrder) << "and its release gives no move order";
}

TEST_F(CombatCommandsTest, ASecondButtonPressedWhileTheFirstIsHeldDoesNothing) {
    shipAtPx(-500, 100);
    commands.selectGroup(3);
    press(true, 0, 0);
    // Both flags are now set, so they cannot say whose drag it is; dragButton (0 for left, -1 for
    // none) keeps the button that began it.
    press(false, 100, 100);
    EXPECT_EQ(commands.dragButton, 0) << "still the left button's drag";
    release(false, 100, 100);
    EXPECT_EQ(commands.dragButton, 0) << "releasing the other button ends nothing";
    release(true, 0, 0);
    EXPECT_EQ(commands.dragButton, -1);
}

TEST_F(CombatCommandsTest, ALineSpacesTheShipsEvenlyAndAtLeastTheLeastGapApart) {
    Ship* ships[3] = {&shipAtPx(-500, 300), &shipAtPx(-500, 200), &shipAtPx(-500, 100)};
    commands.selectGroup(3);
    // Three ships leave two gaps: 600 / 2 = 300 pixels. A 40-pixel line would give gaps of 20, so
    // the least gap of 79.2 holds and the ships go to -79.2, 0 and 79.2. No update runs between
    // the cases, so the ships keep their places and their order along the line.
    const struct {
        const char* what;
        float length;
        float spacing;
    } cases[] = {
        {"a long line", 600.0f, 300.0f},
        {"shorter than the least length: lengthened about its middle", 40.0f, 79.2f},
    };
    for (const auto& c : cases) {
        press(false, 0, -c.length / 2);
        dragTo(0, c.length / 2);
        EXPECT_TRUE(commands.moveLineShown) << c.what;
        release(false, 0, c.length / 2);
        // Ordered along the line by where the ships are: the lowest takes the line's start.
        EXPECT_NEAR(px(ships[2]->moveDestination.y), -c.spacing, 1e-2) << c.what;
        EXPECT_NEAR(px(ships[1]->moveDestination.y), 0.0f, 1e-2) << c.what;
        EXPECT_NEAR(px(ships[0]->moveDestination.y), c.spacing, 1e-2) << c.what;
    }
}

TEST_F(CombatCommandsTest, ALineWithOneShipSendsItToTheMiddleAndARightDragWithNoneShowsNothing) {
    press(false, 0, 0);
    dragTo(0, 200);
    EXPECT_FALSE(commands.moveLineShown) << "nothing selected";
    release(false, 0, 200);
    Ship& ship = shipAtPx(-500, 100);
    commands.selectGroup(1);
    // One ship has no gap to space, so it takes the middle: (0 + 300) / 2 = 150.
    press(false, 0, 0);
    dragTo(300, 0);
    release(false, 300, 0);
    EXPECT_NEAR(px(ship.moveDestination.x), 150.0f, 1e-2);
    EXPECT_NEAR(px(ship.moveDestination.y), 0.0f, 1e-2);
}

TEST_F(CombatCommandsTest, GroupKeysSelectOnlyShipsWithHitPointsAndStopEndsTheirMoves) {
    Ship& lost = shipAtPx(-500, 100, 1);
    Ship& one = shipAtPx(-500, 200, 1);
    Ship& two = shipAtPx(-500, -200, 2);
    lost.hp = 0.0f;
    const struct {
        int key;
        std::vector<Ship*> selected;
    } cases[] = {
        {1, {&one}},
        {2, {&two}},
        {3, {&one, &two}},
    };
    for (const auto& c : cases) {
        commands.selectGroup(c.key);
        EXPECT_EQ(commands.selectedShips, c.selected) << "key " << c.key;
        EXPECT_FALSE(lost.selected);
    }
    // The update lets the move begin, so that stopping has something to brake; the selection is
    // still the one key 3 made.
    one.moveTo({0, 0});
    one.update(0.05f);
    commands.stopSelected();
    EXPECT_FALSE(one.hasMoveOrder || two.hasMoveOrder);
    EXPECT_GT(one.thrustTime, 0.0f) << "a move in progress brakes";
    EXPECT_EQ(commands.selectedShips.size(), 2u) << "the selection stays";
}
}
