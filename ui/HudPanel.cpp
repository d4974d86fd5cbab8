/*
 * Owns rows of widgets and passes drawing and pointer positions on to them. A mouse call walks the
 * enabled rows, turns the ids reported into hilights and selections, and may then switch the row
 * page, which changes the rows that the next draw and mouse call reach. Selections are indices
 * into a row's components, with -1 for none, so the order in which widgets are added matters.
 */
#include "ui/HudPanel.h"

#include "render/Coordinates.h"
#include "ui/HudColors.h"

HudPanel::HudPanel(std::unique_ptr<Image> panelBackground, HitShape panelShape)
    : shape(std::move(panelShape)), background(std::move(panelBackground)) {}

HudPanel::HudPanel(std::unique_ptr<Image> panelBackground, std::unique_ptr<ImageTextStatic> pageText,
                   HitShape panelShape)
    : HudPanel(std::move(panelBackground), std::move(panelShape)) {
    // The null picture keeps the two page lists in step, since one index, shownPage, reads both.
    pageImages.push_back(nullptr);
    pageTexts.push_back(std::move(pageText));
}

HudPanel::HudPanel(std::unique_ptr<Image> panelBackground, std::unique_ptr<ImageRect> pageImage,
                   std::unique_ptr<ImageTextStatic> pageText, HitShape panelShape)
    : HudPanel(std::move(panelBackground), std::move(panelShape)) {
    pageImages.push_back(std::move(pageImage));
    pageTexts.push_back(std::move(pageText));
}

HudPanel::HudPanel(std::unique_ptr<Image> panelBackground, const std::string& titleIcon, const std::string& titleText,
                   HitShape panelShape)
    : HudPanel(std::move(panelBackground), std::move(panelShape)) {
    auto title = std::make_unique<ImageTextStatic>(47, titleText, 0.0f, -30.0f, hudColors::white);
    // The icon and the gap before the title take 104 pixels.
    int pairWidth = title->textWidth + 104;
    // Left is half the background less half the pair: a background of 800 and a title of 196 make
    // a pair of 300, so the icon starts at 250 and the title at 354. Without a background the
    // width counts as 0 and the pair is centred on the origin.
    int backgroundWidth = background ? static_cast<int>(background->width) : 0;
    int left = backgroundWidth / 2 - pairWidth / 2;
    title->offsetX = coords::toGL(static_cast<float>(left + 104));
    pageImages.push_back(std::make_unique<ImageRect>(titleIcon, 0, 0, AnchorMode::TopLeft,
                                                     coords::toGL(static_cast<float>(left)), coords::toGL(-24),
                                                     hudColors::white, 0));
    pageTexts.push_back(std::move(title));
}

HudComponent* HudPanel::addComponent(std::unique_ptr<HudComponent> component, int row) {
    if (row < 0 || !component)
        return nullptr;
    // Growing the list can move the Row objects, so references to them do not last, but the
    // widgets stay where they are on the heap and the returned pointer remains good.
    if (static_cast<std::size_t>(row) >= rows.size())
        rows.resize(static_cast<std::size_t>(row) + 1);
    rows[static_cast<std::size_t>(row)].components.push_back(std::move(component));
    return rows[static_cast<std::size_t>(row)].components.back().get();
}

void HudPanel::draw(float alpha) {
    if (background)
        background->draw(x, y, alpha);
    // A negative shownPage shows no page, and one past the end of a list draws nothing from it.
    if (shownPage >= 0) {
        std::size_t page = static_cast<std::size_t>(shownPage);
        if (page < pageImages.size() && pageImages[page])
            pageImages[page]->draw(x, y, 0, alpha);
        if (page < pageTexts.size() && pageTexts[page])
            pageTexts[page]->draw(x, y, alpha);
    }
    for (Row& row : rows)
        if (row.enabled)
            for (std::unique_ptr<HudComponent>& component : row.components)
                component->draw(x, y, alpha);
}

HudComponent* HudPanel::selectedIn(Row& row) {
    // A selection of -1 or past the end counts as none, so callers need only test for null.
    if (row.selected < 0 || row.selected >= static_cast<int>(row.components.size()))
        return nullptr;
    return row.components[static_cast<std::size_t>(row.selected)].get();
}

void HudPanel::clearSelectionsFromRow2() {
    for (std::size_t r = 2; r < rows.size(); ++r) {
        if (HudComponent* selected = selectedIn(rows[r]))
            selected->setHilight(false);
        rows[r].selected = -1;
    }
}

int HudPanel::onScreenMouse(float screenX, float screenY, MouseAction action) {
    return onMouse(screenX - coords::toPixels(x), screenY - coords::toPixels(y), action);
}

bool HudPanel::coversScreenPoint(float screenX, float screenY) const {
    return covers(screenX - coords::toPixels(x), screenY - coords::toPixels(y));
}

bool HudPanel::covers(float px, float py) const {
    // With y up, the panel reaches from 0 down to minus its height, edges included; without a
    // background it covers nothing.
    return background && px >= 0.0f && px <= background->width && py <= 0.0f && py >= -background->height;
}

int HudPanel::onMouse(float px, float py, MouseAction action) {
    int result = 0;
    // Starts from the pressed item of row 1; hovering another item there replaces it for this call
    // only, so a page is previewed and the selected one returns when the pointer leaves.
    int pageChoice = rows.size() >= 2 ? rows[1].selected : -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Row& row = rows[r];
        if (!row.enabled)
            continue;
        HudComponent* selected = selectedIn(row);
        // Relit on each call, because hovering a neighbour may have put it out the last time.
        if (selected)
            selected->setHilight(true);
        bool litInRow = false;
        for (std::size_t k = 0; k < row.components.size(); ++k) {
            HudComponent* component = row.components[k].get();
            int id = component->onMouse(px, py, action);
            if (id >= 1)
                result = id;
            // A widget that reports an id while not Normal still sets the result, but it neither
            // lights up nor becomes the selection.
            if (id >= 1 && component->mode == HudComponent::Normal) {
                component->setHilight(true);
                litInRow = true;
                if (r >= 1 && component != selected) {
                    if (selected)
                        selected->setHilight(false);
                    if (action == MouseAction::Press) {
                        // Clearing must come before the new index is stored, or it would wipe that
                        // selection too. It covers all rows from 2 on, including those of pages
                        // not shown.
                        if (r >= 2)
                            clearSelectionsFromRow2();
                        row.selected = static_cast<int>(k);
                    }
                }
                // In row 0 nothing keeps its light. In other rows the selected item loses it when
                // an earlier item of the row was lit in this pass; a later one puts it out itself,
                // above.
                if (r == 1)
                    pageChoice = static_cast<int>(k);
            } else if (r == 0 || component != selected || litInRow) {
                // A selected item keeps its light while the pointer is elsewhere in its row.
                component->setHilight(false);
            }
        }
    }
    // Done after the loop, so a page that has just appeared gets the pointer from the next call
    // on.
    if (rowPagesFollowRow1)
        showRowPage(pageChoice);
    return result;
}

void HudPanel::select(int row, int index) {
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    Row& target = rows[static_cast<std::size_t>(row)];
    if (index < 0 || index >= static_cast<int>(target.components.size()))
        return;
    // The old item is put out before the new one is lit, so selecting the same index again leaves
    // it lit. In row 0 just the index is stored.
    if (row >= 1) {
        if (HudComponent* previous = selectedIn(target))
            previous->setHilight(false);
        target.components[static_cast<std::size_t>(index)]->setHilight(true);
    }
    target.selected = index;
}

void HudPanel::showRowPage(int p) {
    // With five rows, p may be 0 to 2, and p = 1 leaves row 3 alone enabled. A p of -1, as when
    // row 1 has no selection, keeps the present page. Asking for the page already shown returns
    // early, so a row added since then stays enabled until the page changes.
    if (p < 0 || static_cast<std::size_t>(p) + 2 >= rows.size() || p == shownRowPage)
        return;
    for (std::size_t r = 2; r < rows.size(); ++r)
        rows[r].enabled = r == static_cast<std::size_t>(p) + 2;
    shownRowPage = p;
}

void HudPanel::setQuantities(const std::vector<int>& values) {
    if (rows.empty())
        return;
    std::vector<std::unique_ptr<HudComponent>>& components = rows[0].components;
    // The shorter list sets the end, and widgets beyond it keep their value and mode. Values 3 and
    // 0 make the first widget Normal and the second Disabled.
    for (std::size_t k = 0; k < values.size() && k < components.size(); ++k) {
        components[k]->setValue(static_cast<float>(values[k]));
        components[k]->setMode(values[k] >= 1 ? HudComponent::Normal : HudComponent::Disabled);
    }
}
