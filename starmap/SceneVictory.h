#pragma once
#include "starmap/SceneGameResult.h"

// The end of a game won at the exit, in green.
class SceneVictory : public SceneGameResult {
public:
    SceneVictory();
};
