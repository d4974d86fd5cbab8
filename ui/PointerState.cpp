/*
 * Gives the writers and readers of the pointer one process-wide instance.
 */
#include "ui/PointerState.h"

#include "platform/ProcessWide.h"

PointerState& PointerState::shared() { return processWide<PointerState>(); }
