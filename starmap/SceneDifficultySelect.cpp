/*
 * Builds the paged list of difficulty levels and keeps one level marked on it. The constructor
 * fills a panel whose row 0 holds Back, row 1 the page buttons and the later rows one page of
 * levels each, then hands the panel to the scene and marks the current level. Later changes of
 * level arrive through markLevel, which leaves the paging arithmetic to pagedSelection.
 */
#include "starmap/SceneDifficultySelect.h"

#include "render/ImageHudGenericWithButtons.h"
#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"
#include "starmap/PagedSelection.h"
#include "ui/CommandId.h"
#include "ui/HudButtonLargeLong.h"
#include "ui/HudButtonLargeShort.h"
#include "ui/HudButtonPageSelect.h"

#include <string>

namespace {
const int levelX = 79, firstLevelY = -99, levelStepY = 78;
// Rounds up so that a part-filled page counts: (11 + 5) / 6 = 2.
const int pageCount = (DifficultyLevel::count + pagedSelection::entriesPerPage - 1) / pagedSelection::entriesPerPage;

void addLevels(HudPanel& panel) {
    for (int i = 0; i < DifficultyLevel::count; ++i) {
        const DifficultyLevel& level = DifficultyLevel::at(i);
        // The position restarts on each page: level 7 is entry 1 of its page, so y is -99 - 78 =
        // -177, in panel row 3.
        float y = static_cast<float>(firstLevelY - (i % pagedSelection::entriesPerPage) * levelStepY);
        // The command id carries the level index as its distance from cmdDifficultyFirst, so ids
        // and table rows must keep the same order.
        panel.addComponent(std::make_unique<HudButtonLargeLong>(level.difficultyName, cmdDifficultyFirst + i,
                                                                level.buttonIcon(), static_cast<float>(levelX), y),
                           pagedSelection::rowOf(i));
    }
}
}

SceneDifficultySelect::SceneDifficultySelect() : Scene("Difficulty Select") {
    auto background = std::make_unique<ImageHudGenericWithButtons>(HudFrameFit{112, 547, 0, 313});
    auto list = std::make_unique<HudPanel>(std::move(background), "Symbol Button Large Difficulty.png", "Difficulty",
                                           HitShape());
    list->addComponent(std::make_unique<HudButtonLargeShort>("Back", cmdDifficultyBack, "Symbol Button Large Back.png",
                                                             55.0f, -567.0f, 2),
                       0);
    // The page buttons report their page number, which only the panel acts on.
    for (int page = 0; page < pageCount; ++page)
        list->addComponent(std::make_unique<HudButtonPageSelect>(std::to_string(page + 1), page + 1,
                                                                 static_cast<float>(370 + page * 102), -567.0f),
                           pagedSelection::pageButtonRow);
    addLevels(*list);
    list->rowPagesFollowRow1 = true;
    // The list is moved away here; markLevel works through this pointer, so it must be set before
    // the call below.
    panel = addPanel(std::move(list));
    centrePanel(*panel);
    // Both pages would show at once until one is chosen.
    markLevel(GameRun::shared().difficultyIndex);
    logLoaded();
}

void SceneDifficultySelect::markLevel(int index) { pagedSelection::mark(*panel, index); }
