#pragma once
#include <string>
#include <vector>

#include "support/TestEnvironment.h"

// A Wine prefix of one test's own, made inside its temporary HOME, with Windows 10 as the
// system Wine plays. The HOME has a Documents folder when the prefix is made, so Wine links
// the prefix's Documents to it: the game's per-user folder is then home.userFolder(), as on
// Linux. The prefix's processes end with it.
class WinePrefix {
public:
    explicit WinePrefix(const TemporaryHome& home);
    ~WinePrefix();
    bool ready() const { return failure.empty(); }
    // The step of making the prefix that failed, and its exit code.
    const std::string& problem() const { return failure; }

    // The variables that run a program in this prefix: WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES.
    const std::vector<std::string>& environment() const { return variables; }
    // Runs a Windows command line (cmd /c, so that an argument keeps its blanks unquoted, as
    // NSIS wants /D=) and waits for it; returns its exit code.
    int runCommandLine(const std::string& commandLine);
    // The file of this machine behind a path of the prefix's drive C: ("C:\Games" -> ".../drive_c/Games").
    std::string unixPath(const std::string& windowsPath) const;
    // Runs a program of this machine's file system (a path, with its arguments) in the prefix
    // and waits for it; returns its exit code.
    int run(std::vector<std::string> arguments) const;
    // The data of a registry value as `reg query` prints it, or empty text when there is none.
    std::string registryValue(const std::string& key, const std::string& name) const;

private:
    std::vector<std::string> prefixEnvironment() const;

    const TemporaryHome& home;
    std::string folder;
    std::vector<std::string> variables;
    std::string failure;
};

// The Wine loader of the machine's 64-bit Wine.
extern const char* const wine64Loader;
