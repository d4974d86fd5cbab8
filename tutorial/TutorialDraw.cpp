/*
 * Draws the current tutorial step: its message panel first, then at most one hint, chosen by the
 * step's task. The step supplies task, phase, timer and points, and nothing here changes them. The
 * pictures come from TutorialHints, and until those are made only the message appears.
 */
#include "tutorial/TutorialDraw.h"

#include "combat/CombatRound.h"
#include "combat/Turret.h"
#include "render/Coordinates.h"
#include "tutorial/TutorialHints.h"
#include "tutorial/TutorialState.h"
#include "ui/HudPanel.h"

#include <algorithm>
#include <cmath>

namespace {
using Mode = TutorialHints::ButtonMode;
using coords::pi;

float phaseFraction(const TutorialStep& step) {
    // A step without a period stays at fraction 0 instead of dividing by zero.
    return step.hintPeriod > 0.0f ? step.hintTimer / step.hintPeriod : 0.0f;
}

// Where the turret a turret task names sits on the station's rim.
Vec2 turretPoint(int task) {
    int n = task - stepTask::firstTurret, k = n % 4;
    // The first four turret tasks run from 157.5 degrees (0.875 pi) down to 22.5; the next four
    // mirror them at negative angles, so the fifth is at -157.5.
    float a = ((3 - k) * 0.25f + 0.125f) * pi * (n >= 4 ? -1.0f : 1.0f);
    return {Turret::rimDistance * std::cos(a),
            CombatRound::shared().field.fieldCentreY + Turret::rimDistance * std::sin(a)};
}

void drawClickHint(TutorialHints& hints, const TutorialStep& step, Vec2 at, float alpha) {
    const Mode byPhase[3] = {Mode::NoButton, Mode::LeftFadeIn, Mode::LeftFadeOut};
    // A phase outside 0 to 2 shows the mouse with no button and never indexes past the array.
    Mode mode = step.hintPhase >= 0 && step.hintPhase < 3 ? byPhase[step.hintPhase] : Mode::NoButton;
    hints.drawMouse(TutorialHints::snapped(at), mode, phaseFraction(step), alpha);
}

// The shape grows behind the mouse as it crosses from the start to the end point.
void drawDragHint(TutorialHints& hints, const TutorialStep& step, float alpha) {
    bool line = step.task == stepTask::lineMove;
    Mode fadeIn = line ? Mode::RightFadeIn : Mode::LeftFadeIn;
    Mode held = line ? Mode::RightHeld : Mode::LeftHeld;
    Mode fadeOut = line ? Mode::RightFadeOut : Mode::LeftFadeOut;
    float f = phaseFraction(step);
    Vec2 a = step.pointA, b = step.pointB;
    Vec2 mouse = a, shapeEnd = a;
    Mode mode = Mode::NoButton;
    bool shape = true;
    switch (step.hintPhase) {
    case dragHint::rest: shape = false; break;
    case dragHint::press:
        shape = false;
        mode = fadeIn;
        break;
    case dragHint::cross:
        // Mouse and shape end stay together: at f = 0.25 both are a quarter of the way from a to
        // b.
        mouse = shapeEnd = a + (b - a) * f;
        mode = held;
        break;
    case dragHint::letGo:
        mouse = shapeEnd = b;
        mode = fadeOut;
        break;
    case dragHint::restAtEnd: mouse = shapeEnd = b; break;
    default: return;
    }
    if (shape && line)
        hints.drawLine(a, shapeEnd, alpha);
    else if (shape)
        hints.drawRectangle(a, shapeEnd, alpha);
    // Drawn after the shape so that the mouse lies on top; only the mouse is snapped.
    hints.drawMouse(TutorialHints::snapped(mouse), mode, f, alpha);
}
}

float keyHintFill(float hintTimer, float hintPeriod) {
    float f = hintPeriod > 0.0f ? hintTimer / hintPeriod : 0.0f;
    // At fraction 0.625, u and the fill are 0.5; at 0.75 both are 1. Past the period g turns
    // negative and the clamp keeps it at 0.
    float u = 4.0f * f - 2.0f;
    float g = u >= 0.0f ? 1.0f - std::fabs(u - 1.0f) : 0.0f;
    return std::clamp(g, 0.0f, 1.0f);
}

void drawTutorial(float alpha) {
    TutorialState& tutorial = TutorialState::shared();
    // This check must come before currentStep is dereferenced.
    if (!tutorial.stepShown())
        return;
    const TutorialStep& step = *tutorial.currentStep();
    if (step.messagePanel)
        step.messagePanel->draw(alpha);
    TutorialHints* hints = TutorialHints::get();
    if (!hints)
        return;
    if (stepTask::isKey(step.task))
        hints->drawKey(step.task, TutorialHints::snapped(step.pointA), keyHintFill(step.hintTimer, step.hintPeriod),
                       alpha);
    else if (stepTask::isTurret(step.task))
        drawClickHint(*hints, step, turretPoint(step.task), alpha);
    else if (step.task == stepTask::clickMove)
        drawClickHint(*hints, step, step.pointA, alpha);
    else if (stepTask::isDrag(step.task))
        drawDragHint(*hints, step, alpha);
}
