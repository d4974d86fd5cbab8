#pragma once
#include "ui/HudLabel.h"

class StarMap;

// A tall label with a picture of a star map and the map's name above it, for the set-up
// screens.
class HudLabelLargeMap : public HudLabel {
public:
    // Offsets in reference pixels from the panel origin.
    HudLabelLargeMap(float offsetX, float offsetY);

    void draw(float x, float y, float alpha) override;
    // Shows the map and its name, or nothing for null.
    void setMap(StarMap* newMap);

    StarMap* map = nullptr;
};
