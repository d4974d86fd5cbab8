#include "starmap/GameRun.h"

#include "starmap/DifficultyLevel.h"
#include "starmap/StarMapRegistry.h"
#include "ui/SceneWithTopHud.h"

GameRun& GameRun::shared() {
    static GameRun instance;
    return instance;
}

void GameRun::selectDifficulty(int index) {
    difficultyIndex = index < 0 ? 0 : index;
    turretDamageScale = DifficultyLevel::at(difficultyIndex).turretDamageScale;
}

void GameRun::selectMap(int index) { selectedMapIndex = index; }

void GameRun::refreshTopHud() const {
    SceneWithTopHud::showGameRun(TopHudValues{difficultyIndex, roundsPlayed, lives, coins});
}

TopHudLabels GameRun::topHudLabels() {
    TopHudLabels labels;
    for (int i = 0; i < DifficultyLevel::count; ++i) {
        labels.difficultyIcons.push_back(DifficultyLevel::at(i).labelIcon());
        labels.difficultyNames.push_back(DifficultyLevel::at(i).difficultyName);
    }
    return labels;
}

const DifficultyLevel& GameRun::level() const { return DifficultyLevel::at(difficultyIndex); }

int GameRun::currentMapRegistryIndex() const {
    const StarMapRegistry& registry = StarMapRegistry::shared();
    for (int i = 0; currentMap && i < registry.count(); ++i)
        if (registry.map(i) == currentMap)
            return i;
    return -1;
}

int GameRun::currentMapSizeClass() const { return currentMap ? static_cast<int>(currentMap->sizeClass()) : -1; }

bool GameRun::currentPointIsExit() const { return currentPoint && currentPoint->content == PointContent::Exit; }
