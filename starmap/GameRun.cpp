#include "starmap/GameRun.h"

#include "starmap/DifficultyLevel.h"

GameRun& GameRun::shared() {
    static GameRun instance;
    return instance;
}

void GameRun::selectDifficulty(int index) {
    difficultyIndex = index < 0 ? 0 : index;
    turretDamageScale = DifficultyLevel::at(difficultyIndex).turretDamageScale;
}

void GameRun::selectMap(int index) { selectedMapIndex = index; }
