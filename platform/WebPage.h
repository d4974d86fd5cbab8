#pragma once
#include <string>

// Asks the desktop to open a web address in the user's browser. The address is handed to
// xdg-open as one argument (no shell is involved), the opener is started detached so that
// the game never waits for the browser, and every failure is ignored. Returns whether an
// opener was started (false without one on PATH, for an empty address or when fork fails).
bool openWebPage(const std::string& address);

// The full path of an executable found on PATH, or empty text.
std::string findOnPath(const std::string& program);
