#pragma once

class HudButton;
class HudPanel;
class Scene;

// Where the player finds a button on the screen: the panels of a scene (with the top HUD of
// the game's scenes and the star map's popups) are searched for a shown, pressable button of
// the id, and its place is worked out from the panel's origin and the button's own offset and
// hit shape, so that a layout change moves the press with it. Positions are reference pixels.
namespace screenButtons {
struct ScreenPoint {
    float x = 0.0f, y = 0.0f;
};

struct Found {
    const HudPanel* panel = nullptr;
    const HudButton* button = nullptr;
    explicit operator bool() const { return button != nullptr; }
};

// The button of that id in a row the panel shows, in any mode; none when there is no such button.
Found find(Scene& scene, int id);
// The same, only when it is active (drawn and pressable).
Found findActive(Scene& scene, int id);
// A point well inside the button's hit shape, on the screen.
ScreenPoint inside(const HudPanel& panel, const HudButton& button);
// Moves the pointer onto the active button of that id, presses and releases the left button,
// through the window's handlers. False (and nothing done) when no such button is shown.
bool press(Scene& scene, int id);
}
