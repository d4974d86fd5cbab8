/*
 * Turns a table of button rows into a finished panel, which the caller owns until it passes it on.
 */
#include "menus/MenuButtons.h"

#include "ui/HudButtonLargeLong.h"
#include "ui/HudPanel.h"

std::unique_ptr<HudPanel> makeMenuPanel(std::unique_ptr<Image> background, const std::string& titleIcon,
                                        const std::string& title, const MenuButtonRow* rows, int rowCount) {
    auto panel = std::make_unique<HudPanel>(std::move(background), titleIcon, title, HitShape());
    // The table arrives as a bare pointer, so rowCount must not exceed the number of rows behind
    // it.
    for (int i = 0; i < rowCount; ++i)
        panel->addComponent(std::make_unique<HudButtonLargeLong>(rows[i].caption, rows[i].id, rows[i].symbol,
                                                                 static_cast<float>(rows[i].x),
                                                                 static_cast<float>(rows[i].y)),
                            0);
    return panel;
}
