#include "starmap/GameResults.h"

#include "ui/SceneRegistry.h"

namespace gameResults {
void showVictory() {
    if (Scene* victory = SceneRegistry::shared().get(SceneId::Victory))
        requestScene(victory, 2);
}

void showDefeat() {
    if (Scene* defeat = SceneRegistry::shared().get(SceneId::Defeat))
        requestScene(defeat, 0);
}
}
