#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialHints.h"

#include <cmath>

namespace {
const float degrees = 3.1415927f / 180.0f;
const float marginPx = 46.8f;

// A round set up by the combat scene and running, with a script of the test's own: one step,
// then free play.
class TutorialStepRulesTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        CombatRound::shared().combatState = CombatState::Setup;
        pass();
        CombatRound::shared().combatState = CombatState::Running;
    }
    static Vec2 px(Vec2 gl) { return gl * 540.0f; }
};

// The selection hint spans from the upper left of the first ship to the lower right of the
// second, 46.8 pixels beyond their centres, wherever the ships are and whether or not they
// still have hit points.
TEST_F(TutorialStepRulesTest, ASelectionHintIsPlacedOverItsShipsWhenItShows) {
    ship(1, 3).hp = 0.0f;
    ship(1, 3).position = {-0.4f, 0.3f};
    const struct {
        int task;
        int g1, i1, g2, i2;
    } cases[] = {
        {14, 1, 1, 1, 1}, {15, 1, 2, 1, 2}, {16, 1, 3, 1, 3}, {17, 2, 1, 2, 1},
        {18, 2, 2, 2, 2}, {19, 2, 3, 2, 3}, {20, 1, 3, 2, 3},
    };
    for (const auto& c : cases) {
        TutorialStep& shown = runOwnStep(0, c.task);
        pass();
        ASSERT_EQ(shown.state, StepState::Shown);
        Vec2 first = px(ship(c.g1, c.i1).position), second = px(ship(c.g2, c.i2).position);
        EXPECT_NEAR(px(shown.pointA).x, first.x - marginPx, 1e-2f) << c.task;
        EXPECT_NEAR(px(shown.pointA).y, first.y + marginPx, 1e-2f) << c.task;
        EXPECT_NEAR(px(shown.pointB).x, second.x + marginPx, 1e-2f) << c.task;
        EXPECT_NEAR(px(shown.pointB).y, second.y - marginPx, 1e-2f) << c.task;
    }
}

// A click step that follows a ship puts its point on the inner circle around the station, its
// number of 15-degree steps from the ship's bearing (clockwise for -1) at the moment it shows.
TEST_F(TutorialStepRulesTest, AFollowingClickPointTakesTheShipsBearingAtTheMomentItShows) {
    const Vec2 centre = CombatRound::shared().field.stationCentre;
    const struct {
        float bearing, distance;
        int steps;
        float expected;
    } cases[] = {
        {150.0f, 0.5f, -1, 135.0f},
        {200.0f, 1.1f, -1, 185.0f},
        {10.0f, 0.2f, -1, -5.0f},
        {-170.0f, 0.6f, 2, -140.0f},
    };
    for (const auto& c : cases) {
        TutorialStep& follow = runOwnStep(0, stepTask::clickMove, {}, {}, 0.5f);
        follow.followGroup = 1;
        follow.followIndex = 1;
        follow.followAngleSteps = c.steps;
        ship(1, 1).position = centre + fromAngle(150.0f * degrees) * 0.3f;
        pass();
        ship(1, 1).position = centre + fromAngle(c.bearing * degrees) * c.distance;  // moves while the step delays
        for (int i = 0; i < 30 && follow.state != StepState::Shown; ++i)
            pass();
        ASSERT_EQ(follow.state, StepState::Shown);
        Vec2 expected = centre + fromAngle(c.expected * degrees) * TutorialHints::innerRadius;
        EXPECT_NEAR(follow.pointA.x, expected.x, 1e-5f) << c.bearing;
        EXPECT_NEAR(follow.pointA.y, expected.y, 1e-5f) << c.bearing;
    }
}

// No step may hold the round for a turret that can no longer be clicked or hit: a shown
// click step for a wrecked turret moves on by itself (and free play frees the round), and a
// step waiting for the shield of a wrecked turret starts as if its shot had come. A step for
// a turret that still stands keeps waiting. Destroyed-turret triggers are found by looking.
TEST_F(TutorialStepRulesTest, AStepForAWreckedTurretNeverHoldsTheRound) {
    const struct {
        const char* what;
        int trigger, task, group, index;
        bool wrecked;
        StepState state;
        int stepIndex;
    } cases[] = {
        {"click on a wrecked turret", 0, 13, 2, 4, true, StepState::Shown, 1},
        {"click on a standing turret", 0, 13, 2, 4, false, StepState::Shown, 0},
        {"click on another wrecked turret", 0, 13, 2, 3, true, StepState::Shown, 0},
        {"group 1 click on a wrecked turret", 0, 6, 1, 1, true, StepState::Shown, 1},
        {"shield of a wrecked group 2 turret", 16, 1, 2, 2, true, StepState::Shown, 0},
        {"shield of a standing group 2 turret", 16, 1, 2, 2, false, StepState::Waiting, 0},
        {"shield of a wrecked group 1 turret", 15, 1, 1, 2, true, StepState::Shown, 0},
        {"shield of the other group", 16, 1, 1, 2, true, StepState::Waiting, 0},
        {"destroyed group 1 turret 1", 20, 1, 1, 1, true, StepState::Shown, 0},
        {"destroyed group 2 turret 4", 27, 1, 2, 4, true, StepState::Shown, 0},
        {"standing group 2 turret 4", 27, 1, 2, 4, false, StepState::Waiting, 0},
    };
    for (const auto& c : cases) {
        for (auto& t : CombatRound::shared().turrets)
            t->hp = Unit::maxHp;
        if (c.wrecked)
            turret(c.group, c.index).hp = 0.0f;
        TutorialStep& own = runOwnStep(c.trigger, c.task, {}, {}, 0.1f);
        for (int i = 0; i < 10; ++i)
            pass();
        EXPECT_EQ(tutorial().currentStepIndex, c.stepIndex) << c.what;
        EXPECT_EQ(own.state, c.state) << c.what;
        EXPECT_EQ(tutorial().holdsRound(), c.stepIndex == 0 && c.state == StepState::Shown) << c.what;
    }
}

// The main loop updates the step while the combat scene is on screen and settled, or while the
// star map is; not during the combat scene's transitions nor on any other screen.
TEST_F(TutorialStepRulesTest, TheStepIsUpdatedInASettledRoundAndOnTheStarMapOnly) {
    SceneRegistry& scenes = SceneRegistry::shared();
    const struct {
        const char* what;
        SceneId active;
        bool transition;
        bool updated;
    } cases[] = {
        {"settled round", SceneId::Combat, false, true},
        {"round in transition", SceneId::Combat, true, false},
        {"star map", SceneId::Navigation, false, true},
        {"defeat screen", SceneId::Defeat, false, false},
    };
    for (const auto& c : cases) {
        TutorialStep& own = runOwnStep(0, 1);
        scenes.activeScene = scenes.get(c.active);
        if (c.transition)
            scene->startTransitionOut(0);
        tutorialUpkeep(0.02f);
        EXPECT_EQ(own.state == StepState::Shown, c.updated) << c.what;
        scene->transitionState = Scene::None;
        scene->startTransitionIn(0);
        while (scene->transitionState != Scene::None)
            scene->update(0.05f);
    }
    scenes.activeScene = scene;
}
}
