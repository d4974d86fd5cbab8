/*
 * Builds the surrender question as a panel with a short Back and a long Surrender button side by
 * side; the answer leaves as a command id.
 */
#include "menus/SceneSurrender.h"

#include "render/ImageHudWith2ButtonsOnly.h"
#include "ui/CommandId.h"
#include "ui/HudButtonLargeLong.h"
#include "ui/HudButtonLargeShort.h"

SceneSurrender::SceneSurrender() : Scene("Surrender") {
    auto panel = std::make_unique<HudPanel>(std::make_unique<ImageHudWith2ButtonsOnly>(true),
                                            "Symbol Button Large Surrender.png", "Surrender?", HitShape());
    panel->addComponent(std::make_unique<HudButtonLargeShort>("Back", cmdSurrenderBack, "Symbol Button Large Back.png",
                                                              55.0f, -99.0f, 2),
                        0);
    panel->addComponent(std::make_unique<HudButtonLargeLong>("Surrender", cmdSurrenderConfirm,
                                                             "Symbol Button Large Surrender.png", 370.0f, -99.0f),
                        0);
    // The scene takes the panel over here, so every component is added before, while the local
    // pointer still holds it.
    centrePanel(*addPanel(std::move(panel)));
    logLoaded();
}
