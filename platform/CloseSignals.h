#pragma once

// Lets a terminal stop the game cleanly: SIGINT, SIGTERM and SIGHUP (the terminal or the
// session went away) only raise a flag, which the main loop reads as the window's close
// request, so the whole shutdown still runs. SIGXFSZ is
// ignored, so that a write past the file-size limit fails like one to a full disk (the
// settings save and the log handle that) instead of killing the game.
namespace closeSignals {
void install();
bool received();
}
