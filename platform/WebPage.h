#pragma once
#include <string>

// Asks the desktop to open a web address in the user's browser, and ignores every failure.
// The address is handed over as one argument, never through a shell or a command line: on
// Linux to xdg-open, started detached so that the game never waits for the browser; on
// Windows to the shell's "open" verb. Returns whether the opener was started (false without
// one, for an empty address or when starting it failed).
bool openWebPage(const std::string& address);

// The full path of an executable found on PATH, or empty text.
std::string findOnPath(const std::string& program);
