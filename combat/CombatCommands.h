#pragma once
#include <vector>

#include "combat/Vec2.h"
#include "render/ImageMoveLine.h"
#include "render/ImageSelectionRect.h"
#include "ui/MouseAction.h"

class Ship;
class Turret;

// The player's orders in the combat round: the selection (by group keys or a left-button
// rectangle), attack orders (a click on a turret), formation moves (a click elsewhere), line
// formations (a right-button drag) and stop. Mouse positions come in reference pixels. While
// a tutorial step asks for an action, the mouse gives only that one.
class CombatCommands {
public:
    static constexpr float dragThresholdPx = 18.0f;
    static constexpr float turretPickRadius = 0.04011181f;    // 21.66 reference pixels
    static constexpr float lineGap = 0.06666667f * 2 * 1.1f;  // the least spacing of a line, per ship

    CombatCommands();

    // A mouse event on the field (the HUD has had it first).
    void onMouse(float x, float y, MouseAction action);
    // Keys 1, 2 and 3: the ships of group 1, of group 2, or all ships.
    void selectGroup(int group);
    // Key Q: the selected ships stop.
    void stopSelected();
    // The first living turret within reach of the point (GL units), or none.
    Turret* turretAt(Vec2 point) const;
    // Gives the selection an attack order on the turret at the point; whether a turret was found.
    bool attackAt(float xPx, float yPx);
    void formationMove(Vec2 target);
    void lineFormationMove(Vec2 from, Vec2 to);
    // The living ships of `group` with `index` join the selection.
    void selectShips(int group, int index);
    // Ends any drag without giving an order.
    void clearDrag();
    // Drops a lost ship from the selection.
    void deselect(Ship* ship);
    void clearSelection();
    // The selection rectangle and the line being dragged, if shown.
    void draw(float alpha);

    std::vector<Ship*> selectedShips;
    ImageSelectionRect selectionRect;
    bool selectionRectShown = false;
    ImageMoveLine moveLine;
    bool moveLineShown = false;
    int dragButton = -1;  // -1 none, 0 left, 1 right
    Vec2 dragStart;       // reference pixels

private:
    void press(float x, float y);
    void drag(float x, float y);
    void dragShapes(float x, float y);
    void release(float x, float y);
    // While a tutorial step asks for an action (points in GL units).
    bool tutorialAcceptsPress(Vec2 pointer, bool left, Vec2& start);
    void tutorialRelease(Vec2 pointer);
    void selectFixed(int task);
    void followCursor(float x, float y);
    void selectInRectangle();
    void select(Ship& ship);
};
