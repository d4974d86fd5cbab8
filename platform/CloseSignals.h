#pragma once

// Lets a terminal stop the game cleanly: SIGINT and SIGTERM only raise a flag, which the main
// loop reads as the window's close request, so the whole shutdown still runs.
namespace closeSignals {
void install();
bool received();
}
