#pragma once
#include <cstddef>
#include <string>

// The two folders the game works with: the program folder, where the read-only game data
// lies beside the executable, and the per-user folder, where the log and the settings file
// are written. Both are found once, on first use, and end in the native separator.

// programFolder followed by name. An empty program folder makes the path relative to the
// working directory.
std::string programPath(const std::string& name);

// userFolder followed by name. The user folder is the documents folder + "Velmora", or the
// program folder when that folder is not there and cannot be made (no documents folder
// known, one that cannot be written, a file in the place of either).
std::string userPath(const std::string& name);

// The game's read-only data folders below the program folder.
enum class DataFolder { Images, Fonts, Sounds, Music };

// The most bytes the game reads of one data file of a folder: about ten times the largest
// file the build makes for it, so that a damaged or planted file (a link to a device, a huge
// file) is refused before it can cost memory or time.
std::size_t dataFileCap(DataFolder folder);

// The path of a data file: the program folder, "Data", the folder's name and the file name,
// joined by the native separator ("Data/Images/White Pixel.png").
std::string dataPath(DataFolder folder, const std::string& name);

// Determines the program folder; returns the text to log about the outcome, or an empty
// text when the folder is already known.
std::string findProgramFolder();

// The native path separator as text ("/", on Windows "\\"). Each target defines it.
extern const char* const pathSeparator;

// Folder part of an executable path (up to and including its last separator), or empty
// text when there is no separator. Each target knows its own separators.
std::string folderOfPath(const std::string& path);

// The user's documents folder as the running system names it (on Linux the XDG user-dirs
// file, else $HOME/Documents; on Windows the known folder Documents), without a trailing
// separator; empty text when none is known.
std::string documentsFolder();

// The documents folder named by the XDG_DOCUMENTS_DIR line of a user-dirs.dirs text, with
// $HOME expanded; empty text when the text has no such line.
std::string documentsFolderFromUserDirs(const std::string& userDirsText, const std::string& home);

// Forgets both folders, so that the next call finds them again (used by tests that change HOME).
void resetPathsForTesting();
// Uses folder (ending in a separator) as the program folder (tests with data of their own).
void setProgramFolderForTesting(const std::string& folder);
// Uses folder (no trailing separator) as the documents folder until it is given an empty text,
// for tests on systems whose documents folder no environment variable moves (Windows).
void setDocumentsFolderForTesting(const std::string& folder);
