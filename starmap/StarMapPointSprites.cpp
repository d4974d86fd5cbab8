/*
 * Builds the five shared point pictures on the first call and returns at the flag afterwards,
 * until forget() clears it.
 */
#include "starmap/StarMapPointSprites.h"

#include "platform/ProcessWide.h"

namespace {
ImageRect centredSprite(const char* picture) {
    return ImageRect(picture, 0, 0, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
}
}

StarMapPointSprites& StarMapPointSprites::shared() { return processWide<StarMapPointSprites>(); }

// The constructor of every point calls this, so a call after the first must cost no more than the
// flag test.
void StarMapPointSprites::loadOnce() {
    if (loaded)
        return;
    loaded = true;
    regularSmall = centredSprite("Star Map Point Regular Small.png");
    regularLarge = centredSprite("Star Map Point Regular Large.png");
    possibleExitSmall = centredSprite("Star Map Point Possible Exit Small.png");
    possibleExitLarge = centredSprite("Star Map Point Possible Exit Large.png");
    shop = centredSprite("Star Map Point Shop.png");
}
