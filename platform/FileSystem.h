#pragma once
#include <fstream>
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
// Open a file stream on the path; false when it did not open. Every file the game reads or
// writes is opened through these, so that a path with letters beyond ASCII reaches the
// system as it is (Windows takes it in UTF-16).
bool openInput(std::ifstream& stream, const std::string& path, std::ios::openmode mode = std::ios::in);
bool openOutput(std::ofstream& stream, const std::string& path, std::ios::openmode mode = std::ios::out);
}
