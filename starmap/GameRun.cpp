#include "starmap/GameRun.h"

GameRun& GameRun::shared() {
    static GameRun instance;
    return instance;
}
