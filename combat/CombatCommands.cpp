#include "combat/CombatCommands.h"

#include "combat/CombatRound.h"
#include "combat/Ship.h"
#include "combat/Turret.h"
#include "render/Coordinates.h"
#include "tutorial/TutorialInput.h"
#include "tutorial/TutorialState.h"
#include "ui/PointerState.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
Vec2 toGL(Vec2 px) { return {coords::toGL(px.x), coords::toGL(px.y)}; }

// A tutorial step is waiting, delaying or asking for one action: the commands accept only
// that action (and nothing while no step is on screen).
bool tutorialGates() { return !TutorialState::shared().inputFree(); }

// The shown step, or none.
TutorialStep* shownStep() {
    TutorialState& tutorial = TutorialState::shared();
    return tutorial.stepShown() ? tutorial.currentStep() : nullptr;
}
}

CombatCommands::CombatCommands() { selectedShips.reserve(6); }

void CombatCommands::onMouse(float x, float y, MouseAction action) {
    if (action == MouseAction::Press)
        press(x, y);
    else if (action == MouseAction::Drag && dragButton != -1)
        drag(x, y);
    else if (action == MouseAction::Release)
        release(x, y);
}

// A press with exactly one button down: an attack order on a turret under the pointer, or the
// start of a drag anywhere else.
void CombatCommands::press(float x, float y) {
    const PointerState& pointer = PointerState::shared();
    if (pointer.leftButtonHeld == pointer.rightButtonHeld)
        return;
    if (attackAt(x, y))
        return;
    Vec2 start{x, y};
    if (tutorialGates() && !tutorialAcceptsPress(toGL(start), pointer.leftButtonHeld, start))
        return;
    dragButton = pointer.leftButtonHeld ? 0 : 1;
    dragStart = start;
}

// A press the tutorial asks for: at the step's start point, with its button (either for a
// click move). The drag then starts exactly at that point, and the hint runs on to the end of
// its crossing and holds there.
bool CombatCommands::tutorialAcceptsPress(Vec2 pointer, bool left, Vec2& start) {
    TutorialStep* step = shownStep();
    if (!step || !nearStepStart(pointer))
        return false;
    int task = step->task;
    bool accepted =
        (stepTask::isSelection(task) && left) || (task == stepTask::lineMove && !left) || task == stepTask::clickMove;
    if (!accepted)
        return false;
    start = step->pointA * coords::pixelsPerUnit;
    holdDragHint();
    return true;
}

void CombatCommands::drag(float x, float y) {
    bool gated = tutorialGates();
    if (gated && !isDragStep())
        return;
    dragShapes(x, y);
    if (gated)
        followDragHint(nearStepEnd(toGL({x, y})));
}

void CombatCommands::dragShapes(float x, float y) {
    if (selectionRectShown) {
        followCursor(x, y);
    } else if (moveLineShown) {
        moveLine.setEnd(coords::toGL(x), coords::toGL(y));
    } else if (distance(Vec2{x, y}, dragStart) > dragThresholdPx) {
        if (dragButton == 0) {
            selectionRectShown = true;
            selectionRect.firstCornerX = dragStart.x;
            selectionRect.firstCornerY = dragStart.y;
            followCursor(x, y);
        } else if (!selectedShips.empty()) {
            moveLineShown = true;
            Vec2 start = toGL(dragStart);
            moveLine.lineStart = {start.x, start.y};
            moveLine.setEnd(start.x, start.y);
            moveLine.setEnd(coords::toGL(x), coords::toGL(y));
        }
    }
}

// The rectangle between the drag's first corner and the pointer.
void CombatCommands::followCursor(float x, float y) {
    float cornerX = selectionRect.firstCornerX, cornerY = selectionRect.firstCornerY;
    selectionRect.offsetX = coords::toGL((cornerX + x) / 2);
    selectionRect.offsetY = coords::toGL((cornerY + y) / 2);
    selectionRect.width = std::fabs(cornerX - x);
    selectionRect.height = std::fabs(cornerY - y);
}

void CombatCommands::release(float x, float y) {
    const PointerState& pointer = PointerState::shared();
    bool dragButtonUp = (dragButton == 0 && !pointer.leftButtonHeld) || (dragButton == 1 && !pointer.rightButtonHeld);
    if (!dragButtonUp)
        return;
    if (tutorialGates()) {
        tutorialRelease(toGL({x, y}));
        clearDrag();
        restartDragHint();  // a drag step still shown refused the release
        return;
    }
    if (selectionRectShown)
        selectInRectangle();
    else if (moveLineShown)
        lineFormationMove({moveLine.lineStart.x, moveLine.lineStart.y}, {moveLine.lineEnd.x, moveLine.lineEnd.y});
    else
        formationMove(toGL({x, y}));
    clearDrag();
}

// A release the tutorial asks for ends at the step's end point (its start point for a click);
// it then gives the step's own order, whatever the rectangle or line covered. Any other
// release gives no order at all.
void CombatCommands::tutorialRelease(Vec2 pointer) {
    TutorialStep* step = shownStep();
    bool dragStep = isDragStep();
    if (!step || !(dragStep ? nearStepEnd(pointer) : nearStepStart(pointer)))
        return;
    const int task = step->task;
    const Vec2 a = step->pointA, b = step->pointB;
    if (dragStep && selectionRectShown)
        followCursor(b.x * coords::pixelsPerUnit, b.y * coords::pixelsPerUnit);
    else if (dragStep && moveLineShown)
        moveLine.setEnd(b.x, b.y);
    if (selectionRectShown && stepTask::isSelection(task)) {
        selectFixed(task);
        advanceTutorial();
    } else if (moveLineShown && task == stepTask::lineMove) {
        advanceTutorial();
        lineFormationMove(a, b);
    } else if (!selectionRectShown && !moveLineShown && task == stepTask::clickMove) {
        advanceTutorial();
        formationMove(a);
    }
}

// The fixed selections of the selection steps: one ship, or the two nearest the station's
// level of both groups.
void CombatCommands::selectFixed(int task) {
    clearSelection();
    if (task == stepTask::lastSelection) {
        selectShips(1, 3);
        selectShips(2, 3);
        return;
    }
    int n = task - stepTask::firstSelection;
    selectShips(n / 3 + 1, n % 3 + 1);
}

void CombatCommands::clearDrag() {
    selectionRectShown = false;
    moveLineShown = false;
    dragButton = -1;
}

void CombatCommands::select(Ship& ship) {
    ship.selected = true;
    selectedShips.push_back(&ship);
}

void CombatCommands::clearSelection() {
    selectedShips.clear();
    for (const std::unique_ptr<Ship>& ship : CombatRound::shared().ships)
        ship->selected = false;
}

void CombatCommands::deselect(Ship* ship) {
    selectedShips.erase(std::remove(selectedShips.begin(), selectedShips.end(), ship), selectedShips.end());
    ship->selected = false;
}

void CombatCommands::selectInRectangle() {
    Vec2 centre{selectionRect.offsetX, selectionRect.offsetY};
    float width = coords::toGL(selectionRect.width), height = coords::toGL(selectionRect.height);
    clearSelection();
    for (const std::unique_ptr<Ship>& ship : CombatRound::shared().ships)
        if (ship->hp > 0.0f && ship->hitShape.overlapsRectangle(ship->position, ship->angle, centre, width, height))
            select(*ship);
}

void CombatCommands::selectGroup(int group) {
    clearSelection();
    for (const std::unique_ptr<Ship>& ship : CombatRound::shared().ships)
        if (ship->hp > 0.0f && (group == 3 || ship->group == group))
            select(*ship);
}

void CombatCommands::selectShips(int group, int index) {
    for (const std::unique_ptr<Ship>& ship : CombatRound::shared().ships)
        if (ship->hp > 0.0f && ship->group == group && ship->index == index && !ship->selected)
            select(*ship);
}

void CombatCommands::stopSelected() {
    for (Ship* ship : selectedShips) {
        ship->brake();
        ship->stop();
    }
}

Turret* CombatCommands::turretAt(Vec2 point) const {
    for (const std::unique_ptr<Turret>& turret : CombatRound::shared().turrets)
        if (turret->hp > 0.0f && distance(turret->position, point) <= turretPickRadius)
            return turret.get();
    return nullptr;
}

bool CombatCommands::attackAt(float xPx, float yPx) {
    Turret* turret = turretAt(toGL({xPx, yPx}));
    if (!turret)
        return false;
    if (tutorialGates()) {
        // Only the turret the shown step names counts; any other is no turret at all.
        if (!stepAsksForTurret(turret->group, turret->index))
            return false;
        advanceTutorial();
    }
    bool ordered = false;
    for (Ship* ship : selectedShips)
        if (ship->hp > 0.0f) {
            if (ship->attackTarget != turret)
                ship->aimed = false;
            ship->attackTarget = turret;
            ordered = true;
        }
    if (ordered)
        turret->hitFlash = 0.5f;
    return true;
}

// The selection keeps its shape and its centre lands on the target.
void CombatCommands::formationMove(Vec2 target) {
    if (selectedShips.empty())
        return;
    if (selectedShips.size() == 1) {
        selectedShips.front()->moveTo(target);
        return;
    }
    Vec2 centroid;
    for (Ship* ship : selectedShips)
        centroid = centroid + ship->position;
    centroid = centroid / static_cast<float>(selectedShips.size());
    for (Ship* ship : selectedShips)
        ship->moveTo(target + ship->position - centroid);
}

// The selection spread evenly along the line, lengthened to the least spacing if need be,
// in the order of the ships' places along it.
void CombatCommands::lineFormationMove(Vec2 from, Vec2 to) {
    if (from == to) {
        formationMove(from);
        return;
    }
    const std::size_t n = selectedShips.size();
    if (n == 0)
        return;
    Vec2 along = to - from;
    float lineLength = std::max(length(along), static_cast<float>(n - 1) * lineGap);
    Vec2 unit = normalizedOr(along, Vec2{1, 0});
    Vec2 middle = (from + to) / 2;
    // A round has six ships: the order is sorted in place of a list of its own.
    std::array<Ship*, 6> order{};
    std::size_t count = std::min(n, order.size());
    std::copy_n(selectedShips.begin(), count, order.begin());
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer of its own.
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && dot(order[j]->position, along) < dot(order[j - 1]->position, along); --j)
            std::swap(order[j], order[j - 1]);
    for (std::size_t k = 0; k < count; ++k) {
        float place = n == 1 ? 0.0f : static_cast<float>(k) / static_cast<float>(n - 1) - 0.5f;
        order[k]->moveTo(middle + unit * (place * lineLength));
    }
}

void CombatCommands::draw(float alpha) {
    if (selectionRectShown)
        selectionRect.draw(alpha);
    if (moveLineShown)
        moveLine.draw(alpha);
}
