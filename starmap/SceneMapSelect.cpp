/*
 * Builds the paged list of map buttons beside an information area, and keeps two things apart: the
 * map shown and the map chosen. Mouse events change only what is shown, falling back to the chosen
 * map when no map button is hit. The choice itself lives in GameRun and is written here only when
 * showMapInfo is called with select; the lit button is a third state, set by markMap.
 */
#include "starmap/SceneMapSelect.h"

#include "render/ImageHudMapSelect.h"
#include "starmap/GameRun.h"
#include "starmap/HudButtonMapSelect.h"
#include "starmap/HudLabelLargeMap.h"
#include "starmap/PagedSelection.h"
#include "starmap/StarMapRegistry.h"
#include "ui/CommandId.h"
#include "ui/HudButtonLargeShort.h"
#include "ui/HudButtonPageSelect.h"
#include "ui/HudLabelLarge.h"
#include "ui/HudLabelLargeWithQty.h"

#include <string>

namespace {
// The number of buttons follows the range of command ids, not the size of the registry, so the two
// have to be kept in step.
const int mapButtonCount = cmdMapLast - cmdMapFirst + 1;
// Rounds up to whole pages: 18 buttons give (18 + 5) / 6 = 3.
const int pageCount = (mapButtonCount + pagedSelection::entriesPerPage - 1) / pagedSelection::entriesPerPage;

// Two columns of three on each page.
void addMapButtons(HudPanel& panel) {
    const StarMapRegistry& registry = StarMapRegistry::shared();
    const int columnX[2] = {55, 370};
    const int lineY[3] = {-102, -288, -474};
    for (int i = 0; i < mapButtonCount; ++i) {
        int j = i % pagedSelection::entriesPerPage;
        panel.addComponent(std::make_unique<HudButtonMapSelect>(cmdMapFirst + i, registry.map(i),
                                                                static_cast<float>(columnX[j % 2]),
                                                                static_cast<float>(lineY[j / 2])),
                           pagedSelection::rowOf(i));
    }
}
}

SceneMapSelect::SceneMapSelect() : Scene("Map Select") {
    auto list = std::make_unique<HudPanel>(std::make_unique<ImageHudMapSelect>(), "Symbol Button Large Map Select.png",
                                           "Map Select", HitShape());
    list->addComponent(std::make_unique<HudButtonLargeShort>("Back", cmdMapSelectBack, "Symbol Button Large Back.png",
                                                             55.0f, -660.0f, 2),
                       0);
    // The panel owns this label and the three after it; the pointers kept here let showMapInfo
    // refill them.
    mapPreview = list->add(std::make_unique<HudLabelLargeMap>(721.0f, -132.0f), 0);
    // Indexed by MapSizeClass.
    sizeLabel =
        list->add(std::make_unique<HudLabelLarge>(
                      std::vector<std::string>{"Symbol Button Large Short.png", "Symbol Button Large Normal.png",
                                               "Symbol Button Large Long.png"},
                      std::vector<std::string>{"Tiny", "Short", "Normal"}, 721.0f, -461.0f, 2),
                  0);
    startPointsLabel = list->add(std::make_unique<HudLabelLargeWithQty>("Symbol Button Large Start Point.png",
                                                                        "Start Points", 721.0f, -539.0f, 2),
                                 0);
    possibleExitsLabel = list->add(std::make_unique<HudLabelLargeWithQty>("Symbol Button Large Possible Exit.png",
                                                                          "Possible Exits", 721.0f, -617.0f, 2),
                                   0);
    // The page buttons report their page number, which only the panel acts on.
    for (int page = 0; page < pageCount; ++page)
        list->addComponent(std::make_unique<HudButtonPageSelect>(std::to_string(page + 1), page + 1,
                                                                 static_cast<float>(370 + page * 102), -660.0f),
                           pagedSelection::pageButtonRow);
    addMapButtons(*list);
    list->rowPagesFollowRow1 = true;
    // The list is empty after the move, so the remaining steps use the stored pointer, which
    // markMap also needs.
    panel = addPanel(std::move(list));
    centrePanel(*panel);
    // All three pages would show at once until one is chosen.
    markMap(GameRun::shared().selectedMapIndex);
    logLoaded();
}

int SceneMapSelect::onMouse(float x, float y, MouseAction action) {
    // The base class handles the event first, since its result tells which button, if any, is
    // concerned; the id is returned unchanged so that the caller can still act on it.
    int id = Scene::onMouse(x, y, action);
    if (id >= cmdMapFirst && id <= cmdMapLast)
        showMapInfo(id - cmdMapFirst, false);
    else
        showMapInfo(GameRun::shared().selectedMapIndex, false);
    return id;
}

void SceneMapSelect::showMapInfo(int index, bool select) {
    StarMap* map = StarMapRegistry::shared().map(index);
    // Mouse events come in quick succession, so the labels are refilled only when the map differs
    // from the one shown. With shownMap null at first, the first valid map fills them.
    if (map && map != shownMap) {
        mapPreview->setMap(map);
        sizeLabel->showEntry(static_cast<int>(map->sizeClass()));
        startPointsLabel->setValue(static_cast<float>(map->startIndices.size()));
        possibleExitsLabel->setValue(static_cast<float>(map->possibleExitIndices.size()));
    }
    // Stored even when null: the labels then keep their old contents, and the next valid map
    // counts as a change and refills them.
    shownMap = map;
    // The index is stored as given, without a range check; GameRun::selectMap clamps it before
    // calling.
    if (select)
        GameRun::shared().selectedMapIndex = index;
}

// Lights buttons only and leaves the information and the chosen index alone. Map 13, for example,
// is entry 1 of page 2, in panel row 4; a negative index changes nothing.
void SceneMapSelect::markMap(int index) { pagedSelection::mark(*panel, index); }
