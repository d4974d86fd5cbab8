/*
 * Gives access to the single AppState that processWide holds.
 */
#include "app/AppState.h"

#include "platform/ProcessWide.h"

AppState& AppState::shared() { return processWide<AppState>(); }
