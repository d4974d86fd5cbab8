/*
 * Fills the in-game menu's panel from a table that makeMenuPanel turns into buttons.
 */
#include "menus/SceneInGameMenu.h"

#include "menus/MenuButtons.h"
#include "render/ImageHudGeneric.h"
#include "ui/CommandId.h"

namespace {
// The rows step down by 78, so a sixth would stand at -489. The constructor passes the row count
// as a plain 5, which has to change with the table.
const MenuButtonRow buttons[] = {
    {"Surrender", cmdSurrender, "Symbol Button Large Surrender.png", 55, -99},
    {"Settings", cmdInGameSettings, "Symbol Button Large Settings.png", 55, -177},
    {"Send Feedback", cmdInGameFeedback, "Symbol Button Large Feedback.png", 55, -255},
    {"Back", cmdInGameBack, "Symbol Button Large Back.png", 55, -333},
    {"Quit", cmdInGameQuit, "Symbol Button Large Quit.png", 55, -411},
};
}

SceneInGameMenu::SceneInGameMenu() : Scene("In Game Menu") {
    auto background = std::make_unique<ImageHudGeneric>(HudFrameFit{64, 391, 0, 313});
    HudPanel* panel =
        addPanel(makeMenuPanel(std::move(background), "Symbol Menu Menu.png", "In Game Menu", buttons, 5));
    centrePanel(*panel);
    logLoaded();
}
