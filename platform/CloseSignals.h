#pragma once

// Lets the system stop the game cleanly: a request to end the process only raises a flag,
// which the main loop reads as the window's close request, so the whole shutdown still runs.
// On POSIX systems those are SIGINT, SIGTERM and SIGHUP (the terminal or the session went
// away), and SIGXFSZ is ignored, so that a write past the file-size limit fails like one to a
// full disk (the settings save and the log handle that) instead of killing the game. On
// Windows they are the console's close events and the end of the session (log-off, shutdown).
namespace closeSignals {
void install();
bool received();
}
