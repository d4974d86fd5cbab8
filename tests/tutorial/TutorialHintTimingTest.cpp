/*
 * Checks the clock behind a tutorial step's hint, then the queries about the current step. The
 * timing tests own a bare TutorialStep, advance it through updateTutorialStep in fixed frames and
 * read back its state, hint phase and timer. The query functions take no step: they read the
 * shared TutorialState, so the fixture puts a single step there before each group of questions and
 * empties it after the test.
 */
#include "tutorial/TutorialDraw.h"
#include "tutorial/TutorialInput.h"
#include "tutorial/TutorialState.h"
#include "tutorial/TutorialUpdate.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {
const float frame = 1.0f / 64.0f;  // sums exactly, so phase ends fall on whole frames

// A step of the task given, shown from its first update (trigger 0, no delay), run alone.
TutorialStep shownStep(int task, Vec2 a = {}, Vec2 b = {}) {
    TutorialStep step;
    step.task = task;
    step.pointA = a;
    step.pointB = b;
    return step;
}

// Runs the step for `seconds` in whole frames.
void run(TutorialStep& step, float seconds) {
    for (int n = static_cast<int>(std::lround(seconds / frame)); n > 0; --n)
        updateTutorialStep(step, frame);
}

// The hint phase at every eighth of a second over `seconds`.
std::vector<int> phasesOver(TutorialStep& step, float seconds) {
    std::vector<int> phases;
    for (int n = static_cast<int>(std::lround(seconds / 0.125f)); n > 0; --n) {
        // Runs before it samples, so the first entry is the phase at 0.125 s, not at 0, and a
        // change due exactly on a mark shows in that mark's entry.
        run(step, 0.125f);
        phases.push_back(step.hintPhase);
    }
    return phases;
}

TEST(TutorialHintTimingTest, AKeyHintIsDarkForItsFirstSecondFullAtOneAndAHalfAndHalfAtOneAndThreeQuarters) {
    TutorialStep key = shownStep(1);
    const struct { float at, fill; } marks[] = {{0.5f, 0.0f}, {0.9f, 0.0f}, {1.25f, 0.5f}, {1.5f, 1.0f}, {1.75f, 0.5f}};
    float now = 0.0f;
    for (const auto& mark : marks) {
        // Each difference is rounded to whole frames, and here the roundings cancel: 32, 26 and 22
        // frames make 80, exactly 1.25 s, though the second mark is really read at 0.906 s.
        run(key, mark.at - now);
        now = mark.at;
        EXPECT_NEAR(keyHintFill(key.hintTimer, key.hintPeriod), mark.fill, 1e-3f) << mark.at << " s";
    }
    EXPECT_EQ(key.state, StepState::Shown);
    run(key, 0.25f);
    EXPECT_LT(key.hintTimer, 0.25f) << "the period starts again after 2 s";
    EXPECT_EQ(keyHintFill(0.5f, 0.0f), 0.0f) << "no period, no light";
}

TEST(TutorialHintTimingTest, AClickHintCyclesThroughItsThreePhasesEveryOneAndAHalfSeconds) {
    TutorialStep click = shownStep(stepTask::clickMove);
    // A phase lasts 0.5 s, or four samples, but the first shows only three because the sample at
    // 0.5 s already belongs to phase 1.
    EXPECT_EQ(phasesOver(click, 1.625f), (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0}));
}

// The mouse rests, presses, crosses at 0.6 GL units a second, lets go and rests again, then
// starts over; once the press is accepted it runs on to the end of its crossing and holds.
TEST(TutorialHintTimingTest, ADragHintCrossesAtItsSpeedAndHoldsOnceThePressIsAccepted) {
    TutorialStep drag = shownStep(stepTask::lineMove, {0.0f, 0.0f}, {0.6f, 0.0f});
    std::vector<int> expected;
    // The crossing takes 0.6 / 0.6 = 1 s, hence 8 samples, and the other phases 0.5 s, hence 4.
    // The 26 samples end 0.25 s into the next phase 0.
    const struct { int phase, eighths; } spans[] = {{0, 3}, {1, 4}, {2, 8}, {3, 4}, {4, 4}, {0, 3}};
    for (const auto& span : spans)
        expected.insert(expected.end(), static_cast<std::size_t>(span.eighths), span.phase);
    EXPECT_EQ(phasesOver(drag, 3.25f), expected);
    EXPECT_NEAR(drag.hintPeriod, 0.5f, 1e-6f);

    drag.loopPhase = drag.lastPhase = 2;
    // The crossing ends after 0.25 + 0.5 + 1 = 1.75 s, so the remaining 0.75 s would expose a hint
    // that moved on or restarted.
    run(drag, 2.5f);
    EXPECT_EQ(drag.hintPhase, 2);
    EXPECT_NEAR(drag.hintPeriod, 1.0f, 1e-6f);
    EXPECT_EQ(drag.hintTimer, drag.hintPeriod) << "holds at the end of the crossing";

    drag.loopPhase = 3;
    drag.lastPhase = 4;
    EXPECT_EQ(phasesOver(drag, 1.5f), (std::vector<int>{3, 3, 3, 3, 4, 4, 4, 4, 3, 3, 3, 3}));

    drag.loopPhase = drag.lastPhase = 2;
    // Puts the hint back early in its crossing, so a single frame can reach the period only
    // through the flag, which that update also clears.
    drag.hintPhase = 2;
    drag.hintTimer = 0.1f;
    drag.finishPhaseNow = true;
    updateTutorialStep(drag, frame);
    EXPECT_EQ(drag.hintTimer, drag.hintPeriod) << "the crossing is shown whole at once";
    EXPECT_FALSE(drag.finishPhaseNow);
}

TEST(TutorialHintTimingTest, AStepShowsOnceItsDelayHasPassedAfterItsTrigger) {
    TutorialStep late = shownStep(1);
    late.trigger = 5;
    late.delay = 0.5f;
    run(late, 1.0f);
    EXPECT_EQ(late.state, StepState::Waiting) << "a signalled trigger is not polled";
    // Set by hand in place of the trigger's signal. The delay counts from here: 31 frames fall
    // short of 0.5 s and one more reaches it exactly.
    late.state = StepState::Delaying;
    run(late, 0.49f);
    EXPECT_EQ(late.state, StepState::Delaying);
    run(late, 0.02f);
    EXPECT_EQ(late.state, StepState::Shown);
}

// The tutorial state with one shown step of the task, points A and B as given.
class TutorialQueryTest : public ::testing::Test {
protected:
    void show(int task, Vec2 a, Vec2 b, StepState state = StepState::Shown) {
        TutorialState& tutorial = TutorialState::shared();
        tutorial.tutorials.clear();
        tutorial.tutorials.emplace_back();
        auto step = std::make_unique<TutorialStep>(shownStep(task, a, b));
        step->state = state;
        tutorial.tutorials[0].steps.push_back(std::move(step));
        // Taken after emplace_back because it points into the vector's own storage, which clearing
        // or growing the vector would invalidate.
        tutorial.currentTutorial = &tutorial.tutorials[0];
        tutorial.currentStepIndex = 0;
        tutorial.tutorialRunning = true;
    }
    void TearDown() override {
        TutorialState& tutorial = TutorialState::shared();
        tutorial.tutorialRunning = false;
        tutorial.currentTutorial = nullptr;
        tutorial.tutorials.clear();
    }
    static Vec2 px(float x, float y) { return Vec2{x, y} / 540.0f; }
};

TEST_F(TutorialQueryTest, ThePointerIsNearAStepPointWithinFiftyReferencePixels) {
    const Vec2 a = px(-300, 120), b = px(250, -40);
    show(stepTask::lineMove, a, b);
    // The diagonal offsets show that the reach is a circle: 34.6 px each way is 48.9 px off and
    // 36.1 is 51.1, though both would fit a 50 px square.
    const struct {
        Vec2 offset;
        bool near;
    } cases[] = {
        {px(49, 0), true},   {px(51, 0), false},       {px(0, -49), true},
        {px(0, -51), false}, {px(34.6f, 34.6f), true}, {px(36.1f, 36.1f), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nearStepStart(a + c.offset), c.near) << c.offset.x * 540 << ", " << c.offset.y * 540;
        EXPECT_EQ(nearStepEnd(b + c.offset), c.near) << c.offset.x * 540 << ", " << c.offset.y * 540;
    }
    EXPECT_FALSE(nearStepStart(b));
    show(stepTask::lineMove, a, b, StepState::Delaying);
    EXPECT_FALSE(nearStepStart(a)) << "only a shown step";
    EXPECT_FALSE(isDragStep());
}

TEST_F(TutorialQueryTest, DragAndSelectionStepsByTask) {
    const struct {
        int task;
        bool drag, selection;
    } cases[] = {
        {1, false, false}, {4, false, false}, {5, true, false},   {6, false, false},   {13, false, false},
        {14, true, true},  {20, true, true},  {30, false, false}, {100, false, false},
    };
    for (const auto& c : cases) {
        show(c.task, {}, {});
        EXPECT_EQ(isDragStep(), c.drag) << c.task;
        EXPECT_EQ(isSelectionStep(), c.selection) << c.task;
    }
    show(11, {}, {});
    // Task 11 asks for turret 2 of group 2; a wrong group and a wrong index are each refused.
    EXPECT_TRUE(stepAsksForTurret(2, 2));
    EXPECT_FALSE(stepAsksForTurret(1, 2));
    EXPECT_FALSE(stepAsksForTurret(2, 3));
}
}
