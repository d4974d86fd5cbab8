#include "starmap/HudButtonMapSelect.h"

#include "render/Coordinates.h"
#include "starmap/StarMap.h"

namespace {
const HudButton::Layout mapSelect{"Button Map Select Hilighted.png",
                                  "Button Map Select Not Hilighted.png",
                                  26,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  HitShape{283, -173, {{28, 0, 0, -17}}, {{283, -165, 267, -173}}},
                                  9};
const float previewScale = 0.175f;
}

HudButtonMapSelect::HudButtonMapSelect(int buttonId, StarMap* starMap, float offsetXPx, float offsetYPx)
    : HudButton(mapSelect, "", buttonId, "", offsetXPx, offsetYPx, 2), map(starMap) {}

void HudButtonMapSelect::draw(float x, float y, float alpha) {
    HudButton::draw(x, y, alpha);
    if (mode <= Hidden || !map)
        return;
    // The preview sits on the middle of the hit shape; the whole picture is scaled about the
    // screen centre, so its position is divided by the scale first.
    float centreX = coords::toGL(static_cast<float>(shape.width / 2 + margin));
    float centreY = coords::toGL(static_cast<float>(shape.height / 2 - margin));
    float mapX = (x + offsetX + centreX) / previewScale, mapY = (y + offsetY + centreY) / previewScale;
    int times = hilighted ? 2 : 1;
    for (int i = 0; i < times; ++i)
        map->draw(mapX, mapY, alpha, previewScale, 3.0f, 6.0f, 1.0f);
}
