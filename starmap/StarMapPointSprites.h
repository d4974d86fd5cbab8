#pragma once
#include "render/ImageRect.h"

// The five point pictures shared by every point of every map, loaded when the first point
// is built. They hold GL names only; the graphics store deletes the textures at shutdown,
// after which forget() lets a later build (a test's next GL context) load them afresh.
class StarMapPointSprites {
public:
    static StarMapPointSprites& shared();

    void loadOnce();
    void forget() { loaded = false; }

    ImageRect regularSmall, regularLarge, possibleExitSmall, possibleExitLarge, shop;

private:
    bool loaded = false;
};
