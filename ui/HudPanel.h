#pragma once
#include <memory>
#include <string>
#include <vector>

#include "render/Image.h"
#include "render/ImageRect.h"
#include "render/ImageTextStatic.h"
#include "ui/HitShape.h"
#include "ui/HudComponent.h"

// One framed group of HUD widgets: a background picture, optional pages of picture and
// text, and rows of widgets. The panel draws its parts, decides which widgets are hilighted,
// remembers a selection per row and returns the id a widget reports. Row 0 is plain (hover
// lights); row 1 is a selection row whose pressed item stays lit and can choose a row page;
// rows from 2 on share one selection and can be shown one at a time as pages.
class HudPanel {
public:
    struct Row {
        std::vector<std::unique_ptr<HudComponent>> components;
        int selected = -1;
        bool enabled = true;
    };

    HudPanel(std::unique_ptr<Image> background, HitShape shape);
    HudPanel(std::unique_ptr<Image> background, std::unique_ptr<ImageTextStatic> pageText, HitShape shape);
    HudPanel(std::unique_ptr<Image> background, std::unique_ptr<ImageRect> pageImage,
             std::unique_ptr<ImageTextStatic> pageText, HitShape shape);
    // The title page of the menu panels: the icon and the title in the largest font, the pair
    // centred on the background.
    HudPanel(std::unique_ptr<Image> background, const std::string& titleIcon, const std::string& titleText,
             HitShape shape);
    HudPanel(const HudPanel&) = delete;
    HudPanel& operator=(const HudPanel&) = delete;

    // Appends to the row, making missing rows first; returns the component, or null (and
    // drops it) for a negative row.
    HudComponent* addComponent(std::unique_ptr<HudComponent> component, int row);
    template <typename T>
    T* add(std::unique_ptr<T> component, int row) {
        T* added = component.get();
        return addComponent(std::move(component), row) ? added : nullptr;
    }

    void draw(float alpha);
    // (x, y) relative to the panel origin in reference pixels. Returns the id of the last
    // component, in row and component order, that reported one.
    int onMouse(float x, float y, MouseAction action);
    // Whether (x, y), relative to the panel origin in reference pixels, lies on the panel's
    // background rectangle, drawn or transparent.
    bool covers(float x, float y) const;
    // The same two for a point of the screen in reference pixels.
    int onScreenMouse(float screenX, float screenY, MouseAction action);
    bool coversScreenPoint(float screenX, float screenY) const;
    // Makes index the row's selection; rows from 1 on move the hilight with it.
    void select(int row, int index);
    // Shows row p + 2 alone among the rows from 2 on.
    void showRowPage(int p);
    // Row 0's widgets show the values; those with nothing left are disabled.
    void setQuantities(const std::vector<int>& values);

    std::vector<Row> rows;
    HitShape shape;
    std::unique_ptr<Image> background;
    std::vector<std::unique_ptr<ImageRect>> pageImages;
    std::vector<std::unique_ptr<ImageTextStatic>> pageTexts;
    int shownPage = 0;
    float x = 0.0f, y = 0.0f;  // the origin, GL units
    bool rowPagesFollowRow1 = false;
    int shownRowPage = -1;
    bool fadeWithBackdrop = false;  // the scene fades it with the backdrop during start-up

private:
    HudComponent* selectedIn(Row& row);
    void clearSelectionsFromRow2();
};
