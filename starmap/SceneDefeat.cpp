/*
 * Supplies the defeat title, red frame and Next id to the shared result screen.
 */
#include "starmap/SceneDefeat.h"

#include "ui/CommandId.h"

SceneDefeat::SceneDefeat()
    : SceneGameResult(
          Look{"Defeat", "Image Hud Generic v2 Red.png", "Symbol Menu Defeat.png", "Defeat", 0, cmdDefeatNext}) {}
