#pragma once
#include "starmap/SceneGameResult.h"

// The end of a game lost (no lives or ships left, or surrendered), in red.
class SceneDefeat : public SceneGameResult {
public:
    SceneDefeat();
};
