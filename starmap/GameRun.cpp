#include "starmap/GameRun.h"

#include "starmap/DifficultyLevel.h"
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

// The star maps are not part of the run yet: no map is played.
int GameRun::currentMapRegistryIndex() const { return -1; }
int GameRun::currentMapSizeClass() const { return -1; }
bool GameRun::currentPointIsExit() const { return false; }
