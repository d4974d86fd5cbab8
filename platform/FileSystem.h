#pragma once
#include <string>

// The few file-system operations the game needs, on paths in UTF-8. Each target has its own
// implementation; nothing here throws.
namespace fileSystem {
// Makes the folder; true when it exists as a folder afterwards (made now or already there).
bool makeFolder(const std::string& path);
// Whether the path names an existing folder.
bool isFolder(const std::string& path);
// Whether nothing at all exists at the path (as opposed to something that cannot be read).
bool isMissing(const std::string& path);
// Removes a file; false when it could not be removed (or was not there).
bool removeFile(const std::string& path);
// Renames from over to, replacing an existing file at to in one step.
bool renameOver(const std::string& from, const std::string& to);
}
