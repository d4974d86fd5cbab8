#include "wine/WinePrefix.h"

#include "support/GameProcess.h"

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

const char* const wine64Loader = VELMORA_WINE64;

namespace {
const char* const wineServer = VELMORA_WINESERVER;
}

WinePrefix::WinePrefix(const TemporaryHome& temporaryHome)
    : home(temporaryHome), folder(temporaryHome.path() + "/wine") {
    mkdir((home.path() + "/Documents").c_str(), 0755);
    variables = {"WINEPREFIX=" + folder, "WINEDEBUG=-all", "WINEDLLOVERRIDES=mscoree,mshtml="};
    // Debian's Wine makes a prefix that plays Windows 7; a player's system is Windows 10. A
    // program that crashes ends, instead of waiting in Wine's crash dialog for a click that
    // never comes (which would keep the prefix's session, and so the test, waiting for ever).
    const std::vector<std::vector<std::string>> steps{
        {"wineboot", "--init"},
        {"winecfg", "-v", "win10"},
        {"reg", "add", "HKCU\\Software\\Wine\\WineDbg", "/v", "ShowCrashDialog", "/t", "REG_DWORD", "/d", "0", "/f"}};
    for (const std::vector<std::string>& step : steps) {
        int exitCode = run(step);
        if (exitCode != 0) {
            for (const std::string& argument : step)
                failure += argument + " ";
            failure += "ended with " + std::to_string(exitCode);
            return;
        }
    }
}

WinePrefix::~WinePrefix() {
    runCommand({wineServer, "-k"}, prefixEnvironment());
    runCommand({wineServer, "-w"}, prefixEnvironment());
}

// The prefix's programs run without a display; the session they started (its wineserver and
// desktop process) is waited out, so that the game's next session gets its own display.
int WinePrefix::run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), wine64Loader);
    int exitCode = runCommand(arguments, prefixEnvironment());
    runCommand({wineServer, "-w"}, prefixEnvironment());
    return exitCode;
}

std::vector<std::string> WinePrefix::prefixEnvironment() const {
    std::vector<std::string> entries = variables;
    entries.push_back("HOME=" + home.path());
    return environmentWith(entries);
}

int WinePrefix::runCommandLine(const std::string& commandLine) { return run({"cmd", "/c", commandLine}); }

std::string WinePrefix::unixPath(const std::string& windowsPath) const {
    std::string path = folder + "/drive_c/" + windowsPath.substr(3);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

std::string WinePrefix::registryValue(const std::string& key, const std::string& name) const {
    std::string output = home.path() + "/reg-query.txt";
    std::vector<std::string> arguments{wine64Loader, "reg", "query", key, "/v", name};
    std::vector<std::string> environment = prefixEnvironment();
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    for (std::string& entry : environment)
        envp.push_back(&entry[0]);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = -1;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
        waitpid(child, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
    runCommand({wineServer, "-w"}, environment);
    std::istringstream lines(readFile(output));
    std::remove(output.c_str());
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t at = line.find("REG_SZ");
        if (line.find(name) != std::string::npos && at != std::string::npos) {
            std::string value = line.substr(at + 6);
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \r\n") + 1);
            return value;
        }
    }
    return "";
}
