#include "ui/TransitionStep.h"

// h is the HUD factor and k the brightness (1 − darkness); the blend mode decides which of
// the three alphas follow the HUD factor.
void TransitionStep::evaluate(float t) {
    float h = hudFrom + (hudTo - hudFrom) * t;
    float k = 1.0f - (darkFrom + (darkTo - darkFrom) * t);
    if (blendMode == HudAlone) {
        out0 = k * h;
        out1 = k;
        out2 = k;
    } else if (blendMode == HudAndContent) {
        out0 = k * h;
        out1 = k;
        out2 = k * h;
    } else {
        out0 = 0.0f;
        out1 = k;
        out2 = k * h;
    }
}
