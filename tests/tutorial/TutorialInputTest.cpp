#include "tutorial/TutorialInput.h"
#include "tutorial/RoundSnapshot.h"
#include "tutorial/StepActions.h"
#include "tutorial/TutorialFixture.h"

#include <algorithm>

namespace {
using namespace stepActions;

// A running round (every ship ordered and on the move) into which a script of the test's own
// is put: one step asking for a task, shown at the next upkeep, then free play.
class TutorialInputTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        CombatRound::shared().combatState = CombatState::Setup;
        scene->startTransitionIn(0);
        while (scene->transitionState != Scene::None)
            pass();
        for (auto& s : CombatRound::shared().ships) {
            s->attackTarget = &turret(s->group, 1);
            s->moveTo(s->position + Vec2{0.3f, 0.0f});
        }
        for (int i = 0; i < 3; ++i)
            pass();
        ASSERT_EQ(CombatRound::shared().combatState, CombatState::Running);
        ASSERT_GT(CombatRound::shared().roundTimer, 0.0f);
    }

    CombatCommands& commands() { return scene->commands; }
    std::vector<Ship*> shipsOf(std::initializer_list<std::pair<int, int>> names) {
        std::vector<Ship*> found;
        for (auto [group, index] : names)
            found.push_back(&ship(group, index));
        return found;
    }
    std::vector<Ship*> group(int g) { return shipsOf({{g, 3}, {g, 2}, {g, 1}}); }
    static const TutorialHints& hints() { return *TutorialHints::get(); }
};

struct StepCase {
    int task;
    const char* name;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class StepAcceptanceTest : public TutorialInputTest, public ::testing::WithParamInterface<StepCase> {};

// The points of the test's own steps: the key hints beside group 1, the line of group 1, the
// point outside the attack circle; the selection steps place their own.
void pointsFor(int task, const TutorialHints& hints, Vec2& a, Vec2& b) {
    if (task == stepTask::lineMove) {
        a = hints.group1LineStart;
        b = hints.group1LineEnd;
    } else if (task == stepTask::clickMove) {
        a = hints.outPoint;
    } else {
        a = {-1.45f, 0.525f};
    }
}

// Every step accepts its own action only. The player tries everything else first; nothing of
// the round changes and the round stays frozen. Then the asked action, done off-centre (a drag
// pressed and released 45 pixels from the points, a click 40 pixels away), gives the step's
// exact order and moves the script on to free play, which frees the round.
TEST_P(StepAcceptanceTest, OnlyItsOwnActionIsAcceptedWhileTheRoundStaysFrozen) {
    const int task = GetParam().task;
    commands().selectGroup(task == 1 ? 2 : 1);
    Vec2 a, b;
    pointsFor(task, hints(), a, b);
    runOwnStep(0, task, a, b);
    pass();
    ASSERT_TRUE(tutorial().stepShown());
    ASSERT_TRUE(tutorial().holdsRound());
    // A turret that comes to aim at its ship as the hold begins still fires the shot it had due
    // (the turrets' rule fires even on a game step of 0); the orb then stands still.
    for (int i = 0; i < 3; ++i)
        pass();

    for (const Action& wrong : wrongActions(*step())) {
        RoundSnapshot before(commands());
        wrong.act();
        pass();
        pass();
        EXPECT_EQ(tutorial().currentStepIndex, 0) << wrong.what;
        EXPECT_TRUE(before == RoundSnapshot(commands())) << wrong.what << " changed the round";
        EXPECT_FALSE(commands().selectionRectShown || commands().moveLineShown) << wrong.what;
    }

    const std::vector<Ship*> fixed[7] = {shipsOf({{1, 1}}),        shipsOf({{1, 2}}), shipsOf({{1, 3}}),
                                         shipsOf({{2, 1}}),        shipsOf({{2, 2}}), shipsOf({{2, 3}}),
                                         shipsOf({{1, 3}, {2, 3}})};
    const TutorialStep& asked = *step();
    a = asked.pointA;
    b = asked.pointB;
    if (stepTask::isSelection(task)) {
        // Another ship inside the rectangle: covered, yet not asked for.
        const std::vector<Ship*>& wanted = fixed[task - stepTask::firstSelection];
        for (auto& s : CombatRound::shared().ships)
            if (std::find(wanted.begin(), wanted.end(), s.get()) == wanted.end()) {
                s->position = (a + b) / 2;
                break;
            }
    }
    if (stepTask::isDrag(task))
        dragBetween(task != stepTask::lineMove, offsetPx(a, 30, -35), offsetPx(b, -35, 30));
    else if (task == stepTask::clickMove)
        clickAt(offsetPx(a, 0, 40));
    else
        perform(asked);
    EXPECT_EQ(tutorial().currentStepIndex, 1);

    const std::vector<Ship*>& selected = commands().selectedShips;
    if (task == 1 || task == 2) {
        EXPECT_EQ(selected, group(task));
    } else if (task == 3) {
        EXPECT_EQ(selected.size(), 6u);
    } else if (task == stepTask::keyQ) {
        for (Ship* s : group(1))
            EXPECT_FALSE(s->hasMoveOrder);
    } else if (task == stepTask::lineMove) {
        // Ordered by their places along the line, the ships take its start, middle and end.
        std::vector<Ship*> order = group(1);
        std::sort(order.begin(), order.end(),
                  [&](Ship* p, Ship* q) { return dot(p->position, b - a) < dot(q->position, b - a); });
        const Vec2 expected[3] = {a, (a + b) / 2, b};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(order[k]->moveDestination.x, expected[k].x, 1e-5f) << k;
            EXPECT_NEAR(order[k]->moveDestination.y, expected[k].y, 1e-5f) << k;
        }
    } else if (stepTask::isTurret(task)) {
        Turret* wanted = turretNamed(stepTask::turretGroup(task), stepTask::turretIndex(task));
        for (Ship* s : group(1))
            EXPECT_EQ(s->attackTarget, wanted);
    } else if (stepTask::isSelection(task)) {
        EXPECT_EQ(selected, fixed[task - stepTask::firstSelection]);
    } else if (task == stepTask::clickMove) {
        Vec2 centre;
        for (Ship* s : group(1))
            centre = centre + s->moveDestination / 3.0f;
        EXPECT_NEAR(centre.x, a.x, 1e-5f);
        EXPECT_NEAR(centre.y, a.y, 1e-5f);
    }

    float timer = CombatRound::shared().roundTimer;
    pass();
    EXPECT_TRUE(tutorial().stepShown() && step()->task == freePlayTask);
    EXPECT_FALSE(tutorial().holdsRound());
    pass();
    EXPECT_GT(CombatRound::shared().roundTimer, timer) << "free play lets the round run";
}

const StepCase stepCases[] = {
    {1, "Key1"},
    {2, "Key2"},
    {3, "Key3"},
    {4, "KeyQ"},
    {5, "LineMove"},
    {6, "Turret1of1"},
    {7, "Turret2of1"},
    {8, "Turret3of1"},
    {9, "Turret4of1"},
    {10, "Turret1of2"},
    {11, "Turret2of2"},
    {12, "Turret3of2"},
    {13, "Turret4of2"},
    {14, "SelectShip1of1"},
    {15, "SelectShip2of1"},
    {16, "SelectShip3of1"},
    {17, "SelectShip1of2"},
    {18, "SelectShip2of2"},
    {19, "SelectShip3of2"},
    {20, "SelectShips3of1And3of2"},
    {30, "ClickMove"},
};
INSTANTIATE_TEST_SUITE_P(Tasks, StepAcceptanceTest, ::testing::ValuesIn(stepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// While its step waits for its trigger or counts down its delay the round runs, but even the
// asked action is refused.
TEST_F(TutorialInputTest, NothingIsAcceptedWhileTheStepWaitsOrDelays) {
    commands().selectGroup(2);
    runOwnStep(5, 1);  // waits for the round timer's mark
    step()->delay = 100.0f;
    for (int phase = 0; phase < 2; ++phase) {
        RoundSnapshot before(commands());
        ScriptedPlayer::key(GLFW_KEY_1);
        clickAt(px(turret(1, 1).position));
        EXPECT_EQ(commands().selectedShips, group(2));
        EXPECT_EQ(ship(1, 1).attackTarget, &turret(1, 1));
        EXPECT_EQ(tutorial().currentStepIndex, 0);
        float timer = CombatRound::shared().roundTimer;
        pass();
        EXPECT_GT(CombatRound::shared().roundTimer, timer) << "the round runs";
        EXPECT_FALSE(before == RoundSnapshot(commands()));
        signalTrigger(5);
        pass();
        EXPECT_EQ(step()->state, StepState::Delaying);
    }
}

// A group key while the combat scene plays a transition selects nothing, so it does not count
// for a step that asks for it: otherwise the next step would have no ships to move.
TEST_F(TutorialInputTest, AGroupKeyRefusedDuringATransitionDoesNotAdvanceTheStep) {
    runOwnStep(0, 1);
    pass();
    ASSERT_TRUE(tutorial().stepShown());
    scene->startTransitionOut(0);
    ScriptedPlayer::key(GLFW_KEY_1);
    EXPECT_TRUE(commands().selectedShips.empty());
    EXPECT_EQ(tutorial().currentStepIndex, 0);
    scene->startTransitionIn(0);
    while (scene->transitionState != Scene::None)
        pass();
    ScriptedPlayer::key(GLFW_KEY_1);
    EXPECT_EQ(commands().selectedShips, group(1));
    EXPECT_EQ(tutorial().currentStepIndex, 1);
}

// Free play gives back every command: keys, the player's own rectangle, turret clicks, lines.
TEST_F(TutorialInputTest, FreePlayReleasesAllInput) {
    runOwnStep(0, freePlayTask);
    pass();
    ASSERT_TRUE(tutorial().stepShown());
    ScriptedPlayer::key(GLFW_KEY_3);
    EXPECT_EQ(commands().selectedShips.size(), 6u);
    ScriptedPlayer::key(GLFW_KEY_Q);
    for (Ship* s : commands().selectedShips)
        EXPECT_FALSE(s->hasMoveOrder);
    Vec2 g2 = px(ship(2, 2).position);
    dragBetween(true, g2 + Vec2{-20, 20}, g2 + Vec2{20, -20});
    EXPECT_EQ(commands().selectedShips, shipsOf({{2, 2}}));
    clickAt(px(turret(2, 3).position));
    EXPECT_EQ(ship(2, 2).attackTarget, &turret(2, 3));
    clickAt({-300, -200});
    EXPECT_NEAR(ship(2, 2).moveDestination.x * 540.0f, -300.0f, 1e-2f);
    ScriptedPlayer::key(GLFW_KEY_1);
    dragBetween(false, {-500, 300}, {-100, 300});
    for (Ship* s : group(1))
        EXPECT_NEAR(s->moveDestination.y * 540.0f, 300.0f, 1e-2f);
    EXPECT_EQ(tutorial().currentStepIndex, 0) << "free play is never left";
}

// An accepted press makes the hint run on to the end of its crossing and hold; moving near the
// end point lets it show the button letting go; moving away again brings back the crossing
// with the button held. A refused release starts the hint over, and no ship moves.
TEST_F(TutorialInputTest, TheDragHintFollowsTheDragAndARefusedReleaseRestartsIt) {
    commands().selectGroup(1);
    runOwnStep(0, stepTask::lineMove, hints().group1LineStart, hints().group1LineEnd);
    pass();
    TutorialStep& line = *step();
    Vec2 a = px(line.pointA), b = px(line.pointB);
    ScriptedPlayer::moveTo(a.x + 10, a.y);
    ScriptedPlayer::press(false);
    EXPECT_EQ(line.loopPhase, 2);
    EXPECT_EQ(line.lastPhase, 2);
    EXPECT_EQ(commands().dragStart.x, a.x) << "the drag starts at the step's point, not the pointer";
    ScriptedPlayer::moveTo(b.x, b.y + 49);
    EXPECT_TRUE(commands().moveLineShown);
    EXPECT_EQ(line.loopPhase, 3);
    EXPECT_EQ(line.lastPhase, 4);
    line.hintPhase = 4;
    ScriptedPlayer::moveTo(b.x, b.y + 51);
    EXPECT_EQ(line.loopPhase, 2);
    EXPECT_EQ(line.lastPhase, 2);
    EXPECT_EQ(line.hintPhase, 2);
    EXPECT_TRUE(line.finishPhaseNow);

    line.hintTimer = 0.3f;
    RoundSnapshot before(commands());
    ScriptedPlayer::release(false);
    EXPECT_EQ(tutorial().currentStepIndex, 0);
    EXPECT_EQ(line.hintPhase, 0);
    EXPECT_EQ(line.loopPhase, 0);
    EXPECT_EQ(line.lastPhase, 100);
    EXPECT_EQ(line.hintTimer, 0.0f);
    EXPECT_TRUE(before.ships == RoundSnapshot(commands()).ships) << "no ship moves";
    EXPECT_FALSE(commands().moveLineShown);
}
}
