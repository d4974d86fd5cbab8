#include "starmap/GameResults.h"

#include "starmap/GameRun.h"
#include "starmap/SceneGameResult.h"
#include "starmap/StarMap.h"
#include "ui/SceneRegistry.h"

namespace {
// The counters are read at this moment; the scene keeps them until the next game ends.
void showResult(SceneId id, int preferredOutIndex) {
    SceneRegistry& scenes = SceneRegistry::shared();
    Scene* scene = scenes.get(id);
    if (!scene)
        return;
    if (auto* result = scenes.get<SceneGameResult>(id))
        result->showSummary(GameRun::shared());
    requestScene(scene, preferredOutIndex);
}
}

namespace gameResults {
void showVictory() { showResult(SceneId::Victory, 2); }

void showDefeat() { showResult(SceneId::Defeat, 0); }

// The counters stay as they are; the next Play sets them.
void finishGame() {
    if (StarMap* map = GameRun::shared().currentMap)
        map->resetMap();
    if (Scene* newGame = SceneRegistry::shared().get(SceneId::NewGame))
        requestScene(newGame, 0);
}
}
