#pragma once
#include <functional>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>

#include "combat/CombatRound.h"
#include "combat/Turret.h"
#include "support/ScriptedPlayer.h"
#include "tutorial/TutorialState.h"

// A player's hands for the tutorial tests: the action a shown step asks for, done through the
// real input handlers at the step's own points, and the actions it must refuse.
namespace stepActions {
inline Vec2 px(Vec2 gl) { return gl * 540.0f; }
inline Vec2 offsetPx(Vec2 gl, float dxPx, float dyPx) { return px(gl) + Vec2{dxPx, dyPx}; }

inline const int keys[4] = {GLFW_KEY_1, GLFW_KEY_2, GLFW_KEY_3, GLFW_KEY_Q};

inline Turret* turretNamed(int group, int index) {
    for (auto& t : CombatRound::shared().turrets)
        if (t->group == group && t->index == index)
            return t.get();
    return nullptr;
}

inline void clickAt(Vec2 p, bool left = true) {
    ScriptedPlayer::moveTo(p.x, p.y);
    ScriptedPlayer::press(left);
    ScriptedPlayer::release(left);
}
inline void dragBetween(bool left, Vec2 from, Vec2 to) { ScriptedPlayer::drag(left, from.x, from.y, to.x, to.y); }

// What the step asks for, done as a player would.
inline void perform(const TutorialStep& step) { ScriptedPlayer::performStep(step); }

struct Action {
    std::string what;
    std::function<void()> act;
};

// Everything a player might try instead: the other keys, the other turrets, presses away from
// the start point or with the other button, drags that end away from the end point.
inline std::vector<Action> wrongActions(const TutorialStep& step) {
    std::vector<Action> actions;
    const int task = step.task;
    const Vec2 a = step.pointA, b = step.pointB;
    for (int k = 0; k < 4; ++k)
        if (task != k + 1)
            actions.push_back({"key " + std::to_string(k + 1), [k] { ScriptedPlayer::key(keys[k]); }});
    for (auto& t : CombatRound::shared().turrets) {
        bool asked = stepTask::isTurret(task) && t->group == stepTask::turretGroup(task) &&
                     t->index == stepTask::turretIndex(task);
        if (!asked && t->hp > 0.0f) {
            Vec2 at = px(t->position);
            std::string name = "turret " + std::to_string(t->group) + "/" + std::to_string(t->index);
            actions.push_back({name, [at] { clickAt(at); }});
        }
    }
    actions.push_back({"a click 60 px from the start", [a] { clickAt(offsetPx(a, 60, 0)); }});
    actions.push_back({"a right click 60 px below the start", [a] { clickAt(offsetPx(a, 0, -60), false); }});
    actions.push_back(
        {"a left drag from elsewhere to the end", [a, b] { dragBetween(true, offsetPx(a, -60, 0), px(b)); }});
    actions.push_back(
        {"a right drag from elsewhere to the end", [a, b] { dragBetween(false, offsetPx(a, 0, 60), px(b)); }});
    if (task == stepTask::lineMove)
        actions.push_back({"a left drag from start to end", [a, b] { dragBetween(true, px(a), px(b)); }});
    if (stepTask::isSelection(task))
        actions.push_back({"a right drag from start to end", [a, b] { dragBetween(false, px(a), px(b)); }});
    if (stepTask::isDrag(task)) {
        bool left = task != stepTask::lineMove;
        actions.push_back(
            {"a drag ending 60 px from the end", [a, b, left] { dragBetween(left, px(a), offsetPx(b, 0, 60)); }});
        actions.push_back({"a click at the start", [a, left] { clickAt(px(a), left); }});
    }
    if (task == stepTask::clickMove)
        actions.push_back(
            {"a press at the start released 60 px away", [a] { dragBetween(true, px(a), offsetPx(a, 60, 0)); }});
    return actions;
}
}
