/*
 * Holds the single AppState, built at the first call of shared.
 */
#include "app/AppState.h"

AppState& AppState::shared() {
    static AppState instance;
    return instance;
}
