#pragma once

// One timed piece of a scene transition: the HUD factor and the darkness ramp over its
// duration, a sound and an action start with it. Scenes keep their own copies.
struct TransitionStep {
    // What the step plays as it starts. The round reads the same code for its ships: warping
    // in, warping out, shown as they are (Quiet) or not shown yet (Silent, the code of the
    // steps before the ships arrive).
    enum Sound { Silent = 0, WarpIn = 1, Quiet = 2, WarpOut = 3 };
    // Which of the three alphas follow the HUD factor: only the HUD's; the HUD's and the
    // content's; or the content's, with the HUD hidden throughout.
    enum Blend { HudAlone = 0, HudAndContent = 1, ContentWithoutHud = 2 };
    enum Action { NoAction = 0, NewBackdrop = 1, RestoreBackdrop = 2, SceneEvent = 3, NewBackdropSaveGas = 4 };

    float duration = 0.0f;
    float hudFrom = 0.0f, hudTo = 0.0f;
    float darkFrom = 0.0f, darkTo = 0.0f;  // 1 = black
    Sound sound = Silent;
    Blend blendMode = HudAlone;
    float out0 = 1.0f, out1 = 1.0f, out2 = 1.0f;  // hud, backdrop and content alphas
    Action action = NoAction;

    // Sets the outputs for time t (0..1) of the step.
    void evaluate(float t);
};

// The constant steps that scenes build their sequences from.
namespace steps {
using S = TransitionStep;
// clang-format off
//                                           duration hud   dark  sound       blend                   outputs  action
const TransitionStep StepBlackSceneEvent      {0.25f, 0, 0, 1, 1, S::Silent,  S::HudAndContent,     1, 1, 1, S::SceneEvent};
const TransitionStep StepBlackNewBackdrop     {0.25f, 0, 0, 1, 1, S::Silent,  S::HudAndContent,     1, 1, 1, S::NewBackdrop};
// Black while the backdrop gets back the colours and angles saved before the last change.
const TransitionStep StepBlackRestoreBackdrop {0.25f, 0, 0, 1, 1, S::Silent,  S::HudAndContent,     1, 1, 1, S::RestoreBackdrop};
// Black while the backdrop gets new colours, the new gas colours kept for a later restore.
const TransitionStep StepBlackNewBackdropKept {0.25f, 0, 0, 1, 1, S::Silent,  S::HudAndContent,     1, 1, 1, S::NewBackdropSaveGas};
const TransitionStep StepHudFadeInSlow        {0.5f,  0, 1, 0, 0, S::Quiet,   S::HudAlone,          1, 1, 1, S::NoAction};
const TransitionStep StepPauseHudHidden       {0.5f,  0, 0, 0, 0, S::Quiet,   S::HudAlone,          1, 1, 1, S::NoAction};
const TransitionStep StepContentFadeOut       {0.33f, 1, 0, 0, 0, S::Silent,  S::ContentWithoutHud, 1, 1, 1, S::NoAction};
const TransitionStep StepFadeFromBlack        {0.33f, 0, 0, 1, 0, S::Silent,  S::HudAlone,          1, 1, 1, S::NoAction};
const TransitionStep StepHudFadeOutSlow       {0.5f,  1, 0, 0, 0, S::Quiet,   S::HudAlone,          1, 1, 1, S::NoAction};
const TransitionStep StepWarpOut              {1.5f,  0, 0, 0, 0, S::WarpOut, S::HudAlone,          1, 1, 1, S::NoAction};
const TransitionStep StepBlackHold            {0.5f,  0, 0, 1, 1, S::Silent,  S::HudAndContent,     1, 1, 1, S::NoAction};
const TransitionStep StepFadeToBlack          {0.33f, 0, 0, 0, 1, S::Silent,  S::HudAlone,          1, 1, 1, S::NoAction};
const TransitionStep StepPause                {0.5f,  0, 0, 0, 0, S::Silent,  S::HudAlone,          1, 1, 1, S::NoAction};
const TransitionStep StepWarpIn               {1.5f,  0, 0, 0, 0, S::WarpIn,  S::HudAlone,          1, 1, 1, S::NoAction};
const TransitionStep StepHudHiddenShort       {0.1f,  0, 0, 0, 0, S::Quiet,   S::HudAndContent,     1, 1, 1, S::NoAction};
const TransitionStep StepHudFadeOut           {0.2f,  1, 0, 0, 0, S::Quiet,   S::HudAndContent,     1, 1, 1, S::NoAction};
const TransitionStep StepHudFadeIn            {0.2f,  0, 1, 0, 0, S::Quiet,   S::HudAndContent,     1, 1, 1, S::NoAction};
// clang-format on
}
