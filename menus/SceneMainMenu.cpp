/*
 * Fills the title menu's panel from a table of rows, through the same makeMenuPanel as the in-game
 * menu.
 */
#include "menus/SceneMainMenu.h"

#include "menus/MenuButtons.h"
#include "render/ImageHudGeneric.h"
#include "ui/CommandId.h"

namespace {
const MenuButtonRow buttons[] = {
    {"New Game", cmdNewGame, "Symbol Button Large Play.png", 55, -99},
    {"Settings", cmdMainSettings, "Symbol Button Large Settings.png", 55, -177},
    {"Send Feedback", cmdMainFeedback, "Symbol Button Large Feedback.png", 55, -255},
    {"Quit", cmdMainQuit, "Symbol Button Large Quit.png", 55, -333},
};
}

SceneMainMenu::SceneMainMenu() : SceneWithTitleLogoAndVersion("Main Menu") {
    // 313 is 78 less than the in-game menu's 391: one button row fewer. The count of 4 below must
    // also match the table.
    auto background = std::make_unique<ImageHudGeneric>(HudFrameFit{64, 313, 0, 313});
    HudPanel* panel = addPanel(makeMenuPanel(std::move(background), "Symbol Menu Menu.png", "Main Menu", buttons, 4));
    centrePanel(*panel);
    logLoaded();
}
