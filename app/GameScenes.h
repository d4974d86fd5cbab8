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
}
