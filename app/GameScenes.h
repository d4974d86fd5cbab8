#pragma once

// The scenes of the game, made once at start-up in the game's order: the loading screen first,
// made current and drawn twice by `drawLoadingFrame` so that the player sees it at once, then
// the star maps, then every other scene; the saved settings are applied to them last. The
// game and the tests that build the whole game both make them here, so both have the same set.
namespace gameScenes {
void create(void (*drawLoadingFrame)());
// The shared pictures the scenes draw with (tutorial steps and hints, star maps, fonts, the
// combat pictures), then every GL object of the graphics store, each with its log lines. The
// scenes themselves stay; what they hold are names the store handed out.
void releaseGraphics();
// Requests the main menu, as the start-up does once every scene is made.
void start();
}

// Returns every process-wide owner and cache of the game to what a new process has, in one
// known order: the scenes and what they share, the graphics (GL objects are deleted, so a
// context must be current while any are left), the audio, the game run, round and tutorial,
// the input, settings, frame statistics, window state and folders. The game ends with it; the
// tests reset with it between games. Whoever adds a process-wide owner resets it here. The
// log is left as it is: the entry point opens it before the game and it lasts the process.
void resetProcessState();
