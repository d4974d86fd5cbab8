#pragma once

class Scene;

// The Escape key: on a menu or dialog it does what the screen's Back button does (the settings
// screen saves, the shop closes); in a round and on the star map it opens the in-game menu as
// the Menu button does. It does nothing during a transition, while a tutorial step on screen
// waits for another input, and on the screens without a way back.
namespace escapeKey {
// The command Escape gives on the active scene, or 0 for none.
int commandFor(const Scene* active);
// Escape was pressed: its command goes to the command handler with a button's click.
void press();
}
