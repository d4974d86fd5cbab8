#pragma once
#include <cstddef>
#include <string>

// The few file-system operations the game needs, on paths in UTF-8. Each target has its own
// implementation; nothing here throws. No operation waits on what a path names: a FIFO, a
// device or a file that never ends is refused, never read or written.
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

enum class ReadStatus {
    Read,            // bytes hold the whole file
    Missing,         // nothing exists at the path
    NotRegularFile,  // a folder, FIFO, device or socket: not opened for reading
    TooLarge,        // more than the cap
    Failed,          // there, but it could not be opened or read (permissions, I/O error)
};
// Reads a whole regular file of at most cap bytes into bytes (emptied on any other outcome).
// The file is opened without waiting, so a FIFO or a device costs nothing, and read no
// further than the cap, so a file that grows while read cannot exhaust memory either.
ReadStatus readFile(const std::string& path, std::size_t cap, std::string& bytes);

enum class WriteMode { Append, Truncate };
// Writes text to the regular file at path, created when missing, appended to or emptied
// first. Something other than a regular file at path is refused unwritten. False when the
// text was not written whole.
bool writeFile(const std::string& path, const std::string& text, WriteMode mode);

// Replaces the file at path with bytes in one step: writes them into a new temporary file
// created exclusively under a unique name in the same folder (never through an existing
// file or link), flushes it to the disk and renames it over path. On any failure the
// temporary file is removed and path is left as it was.
bool replaceFile(const std::string& path, const std::string& bytes);

enum class LockStatus {
    Acquired,       // this process holds the lock now (or held it already)
    HeldElsewhere,  // another process holds it
    Failed,         // the lock file could not be opened or made
};
// Takes an exclusive advisory lock on the file at path (made when missing), without waiting.
// It is held until unlockFile(path) or the end of the process, whichever comes first.
LockStatus lockFile(const std::string& path);
void unlockFile(const std::string& path);
}
