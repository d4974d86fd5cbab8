/*
 * Lays the whole guide out as rows of one panel: section labels and Back in row 0, page buttons in
 * row 1, and each page's items in a row of their own from row 2 on. The constructor fills the
 * rows, hands the panel to the scene and then selects the first page. Buttons and pages are
 * matched by order alone, so the page counts in guideSections must add up to the number of pages
 * in guidePages().
 */
#include "menus/SceneHelp.h"

#include "menus/GuidePages.h"
#include "render/ImageHudHelp.h"
#include "ui/CommandId.h"
#include "ui/HudButtonLargeShort.h"
#include "ui/HudButtonPageSelect.h"
#include "ui/HudColors.h"
#include "ui/HudImage.h"
#include "ui/HudLabelLarge.h"
#include "ui/HudTextStatic.h"

#include <string>

namespace {
const int labelRow = 0, pageButtonRow = 1, firstPageRow = 2;
const int sectionLabelX = 56;
// Page buttons stand four to a line under their section's label.
const int pageButtonX = 73, pageButtonStepX = 111, pageButtonStepY = 78, pageButtonsPerLine = 4;
const float textX = 620.0f, screenshotX = 657.0f;
const int headingFont = 33, textFont = 26;
const Color headingColor{0.8f, 0.89f, 0.99f, 1.0f};
const Color bodyColor{0.61f, 0.78f, 0.99f, 1.0f};

std::unique_ptr<HudComponent> makeText(int font, const GuideItem& item, Color color) {
    return std::make_unique<HudTextStatic>(
        std::make_unique<ImageTextStatic>(font, item.text, textX, static_cast<float>(item.y), color));
}

std::unique_ptr<HudComponent> makeItem(const GuideItem& item) {
    switch (item.kind) {
    case GuideItemKind::Heading: return makeText(headingFont, item, headingColor);
    case GuideItemKind::SubHeading: return makeText(textFont, item, headingColor);
    case GuideItemKind::Body: return makeText(textFont, item, bodyColor);
    case GuideItemKind::Screenshot:  // at the picture's own size
        return std::make_unique<HudImage>(item.text, -1.0f, -1.0f, screenshotX, static_cast<float>(item.y),
                                          hudColors::white);
    }
    // Each of the four kinds returns inside the switch. A new kind without a case would end here
    // and pass a null component to addComponent.
    return nullptr;
}

void addSectionLabels(HudPanel& panel) {
    for (const GuideSection& section : guideSections)
        panel.addComponent(std::make_unique<HudLabelLarge>(
                               std::vector<std::string>{section.icon}, std::vector<std::string>{section.title},
                               static_cast<float>(sectionLabelX), static_cast<float>(section.labelY), 2),
                           labelRow);
    auto back =
        std::make_unique<HudButtonLargeShort>("Back", cmdGuideBack, "Symbol Button Large Back.png", 55.0f, -789.0f, 2);
    panel.addComponent(std::move(back), labelRow);
}

// The page buttons' ids count the pages from 1 across all sections; each caption counts
// within its section.
void addPageButtons(HudPanel& panel) {
    // The id runs on while k restarts: after a section of 2 pages, the next section's first button
    // has caption 1 but id 3.
    int id = 1;
    for (const GuideSection& section : guideSections)
        for (int k = 0; k < section.pageCount; ++k, ++id) {
            float x = static_cast<float>(pageButtonX + (k % pageButtonsPerLine) * pageButtonStepX);
            float y = static_cast<float>(section.firstButtonY - (k / pageButtonsPerLine) * pageButtonStepY);
            panel.addComponent(std::make_unique<HudButtonPageSelect>(std::to_string(k + 1), id, x, y), pageButtonRow);
        }
}

void addPages(HudPanel& panel) {
    int row = firstPageRow;
    for (const std::vector<GuideItem>& page : guidePages()) {
        for (const GuideItem& item : page)
            panel.addComponent(makeItem(item), row);
        // Counted even for a page without items, so that the later pages keep their row numbers.
        ++row;
    }
}
}

SceneHelp::SceneHelp() : Scene("Help") {
    auto panel =
        std::make_unique<HudPanel>(std::make_unique<ImageHudHelp>(), "Symbol Menu Help.png", "Guide", HitShape());
    addSectionLabels(*panel);
    addPageButtons(*panel);
    addPages(*panel);
    guidePanel = addPanel(std::move(panel));
    centrePanel(*guidePanel);
    // The first visit opens on About with its button lit; the panel then follows the page
    // button under the pointer, or the one pressed last.
    guidePanel->showRowPage(0);
    // Index 0 is the first button added to the row, the one with id 1.
    guidePanel->select(pageButtonRow, 0);
    guidePanel->rowPagesFollowRow1 = true;
    logLoaded();
}
