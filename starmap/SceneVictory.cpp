/*
 * Passes the victory look to SceneGameResult, which does the rest.
 */
#include "starmap/SceneVictory.h"

#include "ui/CommandId.h"

SceneVictory::SceneVictory()
    : SceneGameResult(
          Look{"Victory", "Image Hud Generic v2 Green.png", "Symbol Menu Victory.png", "Victory", 1, cmdVictoryNext}) {}
