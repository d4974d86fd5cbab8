#pragma once
#include "ui/Scene.h"

class HudLabelLarge;
class HudLabelLargeMap;
class HudLabelLargeWithQty;
class StarMap;

// The eighteen star maps as picture buttons, six to a page, with the chosen one kept lit, and
// a larger picture with the size and the numbers of start points and possible exits of the
// map under the pointer, or of the chosen map when the pointer is on none.
class SceneMapSelect : public Scene {
public:
    SceneMapSelect();

    // The pointer's map button, if any, chooses what the information shows.
    int onMouse(float x, float y, MouseAction action) override;
    // Shows the information of the map at a registry index (an index outside the registry
    // keeps what is shown); with select, that index becomes the chosen map's.
    void showMapInfo(int index, bool select);
    // Shows the page holding the map with its button and the page's button lit.
    void markMap(int index);

    HudPanel* panel = nullptr;
    HudLabelLargeMap* mapPreview = nullptr;
    HudLabelLarge* sizeLabel = nullptr;
    HudLabelLargeWithQty* startPointsLabel = nullptr;
    HudLabelLargeWithQty* possibleExitsLabel = nullptr;
    StarMap* shownMap = nullptr;  // the map whose information is shown, none at first
};
