#include "platform/Log.h"

#include "platform/BuildConfig.h"
#include "platform/FileSystem.h"
#include "platform/LogConsole.h"
#include "platform/Paths.h"
#include "platform/PersistentFiles.h"
#include "platform/SystemReport.h"

#include <fstream>

namespace {
bool logEnabled = false;
const std::string logRelativeName = std::string("Logs") + pathSeparator + "Log Newest.log";
const int oldLogsKept = 10;

std::string oldLog(const std::string& base, int index) { return base + " Old " + std::to_string(index) + ".log"; }
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

void rotateLogs(const std::string& base) {
    std::string newestLog = base + " Newest.log";
    std::ifstream newest;
    if (!fileSystem::openInput(newest, newestLog))
        return;
    newest.close();
    fileSystem::removeFile(oldLog(base, oldLogsKept));
    for (int i = oldLogsKept - 1; i >= 1; --i)
        fileSystem::renameOver(oldLog(base, i), oldLog(base, i + 1));
    fileSystem::renameOver(newestLog, oldLog(base, 1));
}

void openLog() {
    std::string logsFolder = userPath("Logs");
    fileSystem::makeFolder(logsFolder);
    std::string base = logsFolder + pathSeparator + "Log";
    rotateLogs(base);
    std::string folderMessage = findProgramFolder();
    std::ofstream header;
    if (fileSystem::openOutput(header, base + " Newest.log", std::ios::out | std::ios::trunc)) {
        const std::string headerLine = std::string("Velmora Log File  Version ") + buildConfig::version;
        header << headerLine << "\n";
        header.close();
        copyLogLineToConsole(headerLine);
        logEnabled = true;
        logLine("");
        logLine(operatingSystemLine());
        logLine(processorLine());
        logLine(memoryLine());
        logLine("");
    }
    logLine(folderMessage);
    persistUserFiles();
}

void logLine(const std::string& text) {
    if (!logEnabled)
        return;
    try {
        std::ofstream file;
        if (!fileSystem::openOutput(file, userPath(logRelativeName), std::ios::out | std::ios::app))
            return;
        file << text << "\n";
        file.flush();
        copyLogLineToConsole(text);
    } catch (...) {
        // Logging never fails its caller.
    }
}

void logLine(const std::string& a, const std::string& b) { logLine(a + b); }
void logLine(const std::string& a, const std::string& b, const std::string& c) { logLine(a + b + c); }
void logLine(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    logLine(a + b + c + d);
}

void closeLogForTesting() { logEnabled = false; }
