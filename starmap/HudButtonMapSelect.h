#pragma once
#include "ui/HudButton.h"

class StarMap;

// A map-select button without a caption that shows a small picture of its star map, drawn
// twice when hilighted so that it stands out.
class HudButtonMapSelect : public HudButton {
public:
    // Offsets in reference pixels from the panel origin; the map may be null.
    HudButtonMapSelect(int id, StarMap* map, float offsetX, float offsetY);

    void draw(float x, float y, float alpha) override;

    StarMap* map = nullptr;
};
