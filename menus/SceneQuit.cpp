/*
 * Builds the quit question as a panel with two short buttons side by side, each carrying a command
 * id for its answer.
 */
#include "menus/SceneQuit.h"

#include "render/ImageHudWith2ButtonsOnly.h"
#include "ui/CommandId.h"
#include "ui/HudButtonLargeShort.h"

SceneQuit::SceneQuit() : Scene("Quit") {
    // Passes false, where the surrender dialog, whose second button is a long one, passes true.
    auto panel = std::make_unique<HudPanel>(std::make_unique<ImageHudWith2ButtonsOnly>(false),
                                            "Symbol Button Large Quit.png", "Quit?", HitShape());
    panel->addComponent(
        std::make_unique<HudButtonLargeShort>("Back", cmdQuitBack, "Symbol Button Large Back.png", 55.0f, -99.0f, 2),
        0);
    panel->addComponent(std::make_unique<HudButtonLargeShort>("Quit", cmdQuitConfirm, "Symbol Button Large Quit.png",
                                                              370.0f, -99.0f, 2),
                        0);
    centrePanel(*addPanel(std::move(panel)));
    logLoaded();
}
