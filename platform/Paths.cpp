#include "platform/Paths.h"

#include "platform/ExecutablePath.h"
#include "platform/FileSystem.h"
#include "platform/ProcessWide.h"

#include <sstream>

namespace {
struct Folders {
    bool programKnown = false;
    std::string programFolder;
    bool userKnown = false;
    std::string userFolder;
};

Folders& folders() { return processWide<Folders>(); }

// Kept apart from the folders found, which tests forget more often than they move this.
struct DocumentsFolderForTesting {
    std::string folder;
};

std::string& documentsFolderForTesting() { return processWide<DocumentsFolderForTesting>().folder; }
}

std::string findProgramFolder() {
    Folders& f = folders();
    if (f.programKnown)
        return "";
    ExecutablePathResult result = readExecutablePath(queryExecutablePath);
    f.programFolder = folderOfPath(result.path);
    f.programKnown = true;
    return result.message;
}

std::string programPath(const std::string& name) {
    findProgramFolder();
    return folders().programFolder + name;
}

// The first matching line decides, even if its value is unusable. With home "/home/u", the line
// XDG_DOCUMENTS_DIR="$HOME/Docs/" loses its quotes, becomes "/home/u/Docs/" and ends as
// "/home/u/Docs".
std::string documentsFolderFromUserDirs(const std::string& userDirsText, const std::string& home) {
    std::istringstream lines(userDirsText);
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(lines, line)) {
        std::size_t start = line.find_first_not_of(" \t");
        // Commented lines fail this test as well, since their first non-blank character is "#".
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
            continue;
        std::string value = line.substr(start + key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        if (value.empty() || value.front() != '/')
            return "";
        // Stops at one character so that the root folder "/" survives.
        while (value.size() > 1 && value.back() == '/')
            value.pop_back();
        return value;
    }
    return "";
}

namespace {
// The game's folder in the documents folder, when it is there as a folder or could be made
// now; empty text when not (no documents folder known, one that cannot be written, a file
// in the place of either).
std::string gameFolderIn(const std::string& documents) {
    if (documents.empty() || !fileSystem::makeFolder(documents))
        return "";
    std::string folder = documents + pathSeparator + "Velmora";
    return fileSystem::makeFolder(folder) ? folder : "";
}
}

std::string userPath(const std::string& name) {
    Folders& f = folders();
    if (!f.userKnown) {
        const std::string& chosen = documentsFolderForTesting();
        std::string gameFolder = gameFolderIn(chosen.empty() ? documentsFolder() : chosen);
        if (!gameFolder.empty()) {
            f.userFolder = gameFolder + pathSeparator;
        } else {
            findProgramFolder();
            f.userFolder = f.programFolder;
        }
        f.userKnown = true;
    }
    return f.userFolder + name;
}

void resetPathsForTesting() { folders() = Folders(); }

void setDocumentsFolderForTesting(const std::string& folder) { documentsFolderForTesting() = folder; }

void setProgramFolderForTesting(const std::string& folder) {
    folders().programFolder = folder;
    folders().programKnown = true;
}

std::string dataPath(DataFolder folder, const std::string& name) {
    static const char* const folderNames[] = {"Images", "Fonts", "Sounds", "Music"};
    return programPath(std::string("Data") + pathSeparator + folderNames[static_cast<int>(folder)] + pathSeparator +
                       name);
}

std::size_t dataFileCap(DataFolder folder) {
    const std::size_t mebibyte = std::size_t(1) << 20;
    // Largest generated files: a backdrop picture of 0.9 MB, a font description of 9 KB, a
    // sound of 16 KB, a music track of 1.1 MB.
    static const std::size_t caps[] = {16 * mebibyte, mebibyte / 8, mebibyte / 4, 16 * mebibyte};
    return caps[static_cast<int>(folder)];
}
