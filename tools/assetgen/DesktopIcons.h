#pragma once

#include <string>
#include <vector>

// The game's icon for desktop menus and launchers: the drawing of the window icon's ship,
// rendered afresh at each size (not scaled from the 64 x 64 picture), written into a
// freedesktop icon theme layout DIR/hicolor/NxN/apps/velmora.png.
void writeDesktopIcons(const std::string& dir, const std::vector<int>& sizes);

// The same drawing at each size (1 to 256) as one Windows icon file: an icon directory whose
// entries hold PNG pictures, as Windows Vista and later read them.
void writeWindowsIcon(const std::string& file, const std::vector<int>& sizes);
