#pragma once

// What the mouse did, as the scenes, panels and widgets receive it: the pointer moved, a
// button went down, the pointer moved with a button down, a button came up.
enum class MouseAction { Move = 0, Press = 1, Drag = 2, Release = 3 };
