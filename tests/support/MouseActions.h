#pragma once
#include "ui/MouseAction.h"

// Short names for the mouse actions, for the tables of widget and panel tests.
namespace mouse {
constexpr MouseAction move = MouseAction::Move;
constexpr MouseAction press = MouseAction::Press;
constexpr MouseAction drag = MouseAction::Drag;
constexpr MouseAction release = MouseAction::Release;
}
