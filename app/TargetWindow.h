#pragma once

// What the game's window does differently on a desktop and in a browser page (app/desktop/,
// app/web/), beyond the window system's own calls.
namespace targetWindow {
// The display mode the window opens in, given the saved fullscreen setting: a desktop opens
// as saved; a page opens inside the page, because a browser grants full screen only to a
// click of the player's.
bool opensFullscreen(bool saved);
// Starts following the display-mode changes that the window system makes by itself, so that
// the fullscreen setting stays true to the screen: a browser leaves full screen on Escape.
// A desktop window changes its mode only when the game asks.
void followDisplayModeChanges();
}
