/*
 * Keeps the state of the run and passes a chosen level or map on to the set-up scenes. The scenes
 * are looked up on each call and skipped when absent, so a choice is stored even without them.
 * Values that depend on the level come from the difficulty table through difficultyIndex, except
 * the turret scale, which is copied when the level is chosen.
 */
#include "starmap/GameRun.h"

#include "platform/ProcessWide.h"
#include "starmap/DifficultyLevel.h"
#include "starmap/SceneDifficultySelect.h"
#include "starmap/SceneMapSelect.h"
#include "starmap/SceneNewGame.h"
#include "starmap/StarMapRegistry.h"
#include "ui/SceneRegistry.h"
#include "ui/SceneWithTopHud.h"

GameRun& GameRun::shared() { return processWide<GameRun>(); }

void GameRun::selectDifficulty(int index) {
    // Only the low end is clamped: 12 stays 12 and then reads the table's fallback row.
    difficultyIndex = index < 0 ? 0 : index;
    turretDamageScale = DifficultyLevel::at(difficultyIndex).turretDamageScale;
}

void GameRun::selectMap(int index, bool markPanel) {
    const StarMapRegistry& registry = StarMapRegistry::shared();
    // The upper bound comes first so that an empty registry ends at 0: a count of 0 makes the
    // index -1, which the next test raises.
    if (index >= registry.count())
        index = registry.count() - 1;
    if (index < 0)
        index = 0;
    SceneRegistry& scenes = SceneRegistry::shared();
    if (auto* mapSelect = scenes.get<SceneMapSelect>(SceneId::MapSelect)) {
        if (markPanel)
            mapSelect->markMap(index);
        mapSelect->showMapInfo(index, true);
    }
    // showMapInfo has stored this index already when the map list exists; this covers the case
    // without one.
    selectedMapIndex = index;
    currentMap = registry.map(index);
    auto* newGame = scenes.get<SceneNewGame>(SceneId::NewGame);
    auto* difficultySelect = scenes.get<SceneDifficultySelect>(SceneId::DifficultySelect);
    // The level put aside or brought back is marked on the difficulty list as well.
    if (newGame && newGame->showChosenMap(currentMap, index) && difficultySelect)
        difficultySelect->markLevel(difficultyIndex);
}

void GameRun::refreshTopHud() const {
    SceneWithTopHud::showGameRun(TopHudValues{difficultyIndex, roundsPlayed, lives, coins});
}

TopHudLabels GameRun::topHudLabels() {
    TopHudLabels labels;
    for (int i = 0; i < DifficultyLevel::count; ++i)
        labels.difficultyIcons.push_back(DifficultyLevel::at(i).labelIcon());
    labels.difficultyNames = DifficultyLevel::names();
    return labels;
}

const DifficultyLevel& GameRun::level() const { return DifficultyLevel::at(difficultyIndex); }

// Compares pointers, so the map must be the registry's own object; the null test in the loop
// condition leads straight to -1.
int GameRun::currentMapRegistryIndex() const {
    const StarMapRegistry& registry = StarMapRegistry::shared();
    for (int i = 0; currentMap && i < registry.count(); ++i)
        if (registry.map(i) == currentMap)
            return i;
    return -1;
}

int GameRun::currentMapSizeClass() const { return currentMap ? static_cast<int>(currentMap->sizeClass()) : -1; }

bool GameRun::currentPointIsExit() const { return currentPoint && currentPoint->content == PointContent::Exit; }
