#pragma once
#include <memory>
#include <string>

class HudPanel;
class Image;

// The column of large buttons that the menu scenes share, as table rows.
struct MenuButtonRow {
    const char* caption;
    int id;
    const char* symbol;
    int x, y;
};

// A menu panel: its background with the title page, and the long buttons of the rows in row 0.
std::unique_ptr<HudPanel> makeMenuPanel(std::unique_ptr<Image> background, const std::string& titleIcon,
                                        const std::string& title, const MenuButtonRow* rows, int rowCount);
