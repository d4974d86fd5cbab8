#pragma once

// One timed piece of a scene transition: the HUD factor and the darkness ramp over its
// duration, a sound and an action start with it. Scenes keep their own copies.
struct TransitionStep {
    enum Sound { NoSound = 0, WarpInSound = 1, WarpOutSound = 3 };
    enum Action { NoAction = 0, NewBackdrop = 1, RestoreBackdrop = 2, SceneEvent = 3, NewBackdropSaveGas = 4 };

    float duration = 0.0f;
    float hudFrom = 0.0f, hudTo = 0.0f;
    float darkFrom = 0.0f, darkTo = 0.0f;  // 1 = black
    int sound = NoSound;
    int blendMode = 0;
    float out0 = 1.0f, out1 = 1.0f, out2 = 1.0f;  // hud, backdrop and content alphas
    int action = NoAction;

    // Sets the outputs for time t (0..1) of the step.
    void evaluate(float t);
};

// The constant steps that scenes build their sequences from.
namespace steps {
const TransitionStep StepBlackSceneEvent{0.25f, 0, 0, 1, 1, 0, 1, 1, 1, 1, TransitionStep::SceneEvent};
const TransitionStep StepBlackNewBackdrop{0.25f, 0, 0, 1, 1, 0, 1, 1, 1, 1, TransitionStep::NewBackdrop};
// Black while the backdrop gets back the colours and angles saved before the last change.
const TransitionStep StepBlackRestoreBackdrop{0.25f, 0, 0, 1, 1, 0, 1, 1, 1, 1, TransitionStep::RestoreBackdrop};
// Black while the backdrop gets new colours, the new gas colours kept for a later restore.
const TransitionStep StepBlackNewBackdropKept{0.25f, 0, 0, 1, 1, 0, 1, 1, 1, 1, TransitionStep::NewBackdropSaveGas};
const TransitionStep StepHudFadeInSlow{0.5f, 0, 1, 0, 0, 2, 0, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepPauseHudHidden{0.5f, 0, 0, 0, 0, 2, 0, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepContentFadeOut{0.33f, 1, 0, 0, 0, 0, 2, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepFadeFromBlack{0.33f, 0, 0, 1, 0, 0, 0, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepHudFadeOutSlow{0.5f, 1, 0, 0, 0, 2, 0, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepWarpOut{1.5f, 0, 0, 0, 0, 3, 0, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepBlackHold{0.5f, 0, 0, 1, 1, 0, 1, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepFadeToBlack{0.33f, 0, 0, 0, 1, 0, 0, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepPause{0.5f, 0, 0, 0, 0, 0, 0, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepWarpIn{1.5f, 0, 0, 0, 0, 1, 0, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepHudHiddenShort{0.1f, 0, 0, 0, 0, 2, 1, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepHudFadeOut{0.2f, 1, 0, 0, 0, 2, 1, 1, 1, 1, TransitionStep::NoAction};
const TransitionStep StepHudFadeIn{0.2f, 0, 1, 0, 0, 2, 1, 1, 1, 1, TransitionStep::NoAction};
}
