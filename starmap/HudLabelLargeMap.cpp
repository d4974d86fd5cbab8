/*
 * Draws a label plate with a map's name and a scaled-down picture of that map over it. setMap
 * keeps a plain pointer that draw follows on each call, so the map has to outlive its stay in the
 * label.
 */
#include "starmap/HudLabelLargeMap.h"

#include "render/Coordinates.h"
#include "starmap/StarMap.h"

namespace {
const HudLabel::Layout largeMap{"Label Large Map Not Hilighted.png", 0, 0, 37, -268, 12, 440, 0, 0, 0};
const float previewScale = 0.2625f;
}

HudLabelLargeMap::HudLabelLargeMap(float offsetXPx, float offsetYPx)
    : HudLabel(largeMap, {}, "", "", offsetXPx, offsetYPx, 2) {}

void HudLabelLargeMap::setMap(StarMap* newMap) {
    map = newMap;
    setText(map ? map->name : std::string());
}

void HudLabelLargeMap::draw(float x, float y, float alpha) {
    HudLabel::draw(x, y, alpha);
    if (mode <= Hidden || !map)
        return;
    // The picture fills the plate below the name; the map keeps the full alpha of the label.
    int inner = static_cast<int>(innerWidth), innerTall = static_cast<int>(innerHeight);
    float centreX = coords::toGL(static_cast<float>(inner / 2 + 9));
    // Fifty pixels of height are kept out for the name: an inner height of 450 puts the centre at
    // -9 - 200 = -209.
    float centreY = coords::toGL(static_cast<float>(-9 - (innerTall - 50) / 2));
    map->draw((x + offsetX + centreX) / previewScale, (y + offsetY + centreY) / previewScale, alpha, previewScale, 3.3f,
              6.0f, 1.0f);
}
