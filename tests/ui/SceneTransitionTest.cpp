#include "support/GlFixture.h"
#include "ui/Scene.h"

#include <gtest/gtest.h>

namespace {
// Scenes draw the shared backdrop, so even their timing is tested with a real GL context.
using SceneTransitionTest = GlFixture;

TEST_F(SceneTransitionTest, TheStandardOutSequenceFadesTheHudThenHoldsItHidden) {
    Scene scene("Test");
    scene.startTransitionOut(0);
    struct Frame {
        float dt;
        float hud;
        float content;
        float backdrop;
        bool finished;
    };
    const Frame frames[] = {
        {0.0f, 1.0f, 1.0f, 1.0f, false},   // as started: the first step at t = 0
        {0.1f, 0.5f, 0.5f, 1.0f, false},   // half way through the 0.2 s fade
        {0.1f, 0.0f, 0.0f, 1.0f, false},   // exactly at its end: not yet past it
        {0.05f, 0.0f, 0.0f, 1.0f, false},  // the 0.1 s hidden step starts (time is not carried over)
        {0.05f, 0.0f, 0.0f, 1.0f, false}, {0.06f, 1.0f, 1.0f, 1.0f, true},  // past it: finished, alphas back to 1
    };
    int i = 0;
    for (const Frame& f : frames) {
        bool finished = i == 0 ? false : scene.update(f.dt);
        EXPECT_EQ(finished, f.finished) << "frame " << i;
        EXPECT_NEAR(scene.hudAlpha, f.hud, 1e-5f) << "frame " << i;
        EXPECT_NEAR(scene.contentAlpha, f.content, 1e-5f) << "frame " << i;
        EXPECT_NEAR(scene.backdropAlpha, f.backdrop, 1e-5f) << "frame " << i;
        ++i;
    }
    EXPECT_EQ(scene.transitionState, Scene::None);
    EXPECT_EQ(readLines(newestLog(home)).back(), "Finished transitioning out for Scene \"Test\"");
}

TEST_F(SceneTransitionTest, BlendModesDecideWhichAlphasFollowTheHud) {
    struct Case {
        TransitionStep step;
        float t;
        float hud, backdrop, content;
    };
    const Case cases[] = {
        {steps::StepFadeToBlack, 0.5f, 0.0f, 0.5f, 0.5f},    {steps::StepBlackHold, 0.5f, 0.0f, 0.0f, 0.0f},
        {steps::StepContentFadeOut, 0.0f, 0.0f, 1.0f, 1.0f},  // mode 2 hides the HUD from the start
        {steps::StepContentFadeOut, 0.5f, 0.0f, 1.0f, 0.5f}, {steps::StepHudFadeInSlow, 0.5f, 0.5f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        TransitionStep step = c.step;
        step.evaluate(c.t);
        EXPECT_NEAR(step.out0, c.hud, 1e-5f);
        EXPECT_NEAR(step.out1, c.backdrop, 1e-5f);
        EXPECT_NEAR(step.out2, c.content, 1e-5f);
    }
}

TEST_F(SceneTransitionTest, AZeroLengthStepShowsOnceAndASceneWithoutInSequenceStaysPut) {
    Scene scene("Zero");
    TransitionStep instant = steps::StepFadeToBlack;
    instant.duration = 0.0f;
    scene.addTransitionStep(instant, scene.outSequences, 1);
    scene.startTransitionOut(1);
    EXPECT_NEAR(scene.backdropAlpha, 1.0f, 1e-5f) << "its t = 0 values once";
    EXPECT_TRUE(scene.update(0.016f));

    scene.inSequences.clear();
    scene.startTransitionIn(0);
    EXPECT_EQ(scene.transitionState, Scene::None);
    scene.startTransitionOut(7);
    EXPECT_EQ(scene.sequenceIndex, 0) << "an index beyond the list falls back to 0";
}
}
