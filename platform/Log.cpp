#include "platform/Log.h"

#include "platform/BuildConfig.h"
#include "platform/FileSystem.h"
#include "platform/LogConsole.h"
#include "platform/Paths.h"
#include "platform/PersistentFiles.h"
#include "platform/SystemReport.h"

#include <mutex>

namespace {
bool logEnabled = false;
std::string logRelativeName;   // below the user folder, resolved on every write
std::string lockedLogsFolder;  // where this process took the locks of its log slots
const int oldLogsKept = 10;

std::string oldLog(const std::string& base, int index) { return base + " Old " + std::to_string(index) + ".log"; }

// The log a copy of the game writes. The first copy on a user folder holds the lock of
// "Log Newest.log" and alone rotates the old logs; a copy started while it runs writes
// "Log Second.log" instead, which the next such copy empties and reuses. A copy that finds
// both taken writes no log.
enum class LogSlot { Newest, Second, None };

struct SlotName {
    const char* log;
    const char* lock;
};
const SlotName slotNames[] = {{"Log Newest.log", "Log Newest.lock"}, {"Log Second.log", "Log Second.lock"}};

// A lock that cannot be taken at all (a folder that cannot be written) tells nothing of other
// copies; the slot is used as if free.
bool slotFree(const std::string& logsFolder, LogSlot slot) {
    std::string lock = logsFolder + pathSeparator + slotNames[static_cast<int>(slot)].lock;
    return fileSystem::lockFile(lock) != fileSystem::LockStatus::HeldElsewhere;
}

LogSlot claimSlot(const std::string& logsFolder) {
    lockedLogsFolder = logsFolder;
    if (slotFree(logsFolder, LogSlot::Newest))
        return LogSlot::Newest;
    if (slotFree(logsFolder, LogSlot::Second))
        return LogSlot::Second;
    return LogSlot::None;
}

void releaseSlots() {
    for (const SlotName& name : slotNames)
        fileSystem::unlockFile(lockedLogsFolder + pathSeparator + name.lock);
    lockedLogsFolder.clear();
}
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

void rotateLogs(const std::string& base) {
    std::string newestLog = base + " Newest.log";
    if (fileSystem::isMissing(newestLog))
        return;
    fileSystem::removeFile(oldLog(base, oldLogsKept));
    for (int i = oldLogsKept - 1; i >= 1; --i)
        fileSystem::renameOver(oldLog(base, i), oldLog(base, i + 1));
    fileSystem::renameOver(newestLog, oldLog(base, 1));
}

void openLog() {
    std::string logsFolder = userPath("Logs");
    fileSystem::makeFolder(logsFolder);
    LogSlot slot = claimSlot(logsFolder);
    if (slot == LogSlot::Newest)
        rotateLogs(logsFolder + pathSeparator + "Log");
    std::string folderMessage = findProgramFolder();
    if (slot == LogSlot::None)
        return;
    const char* logName = slotNames[static_cast<int>(slot)].log;
    logRelativeName = std::string("Logs") + pathSeparator + logName;
    const std::string headerLine = std::string("Velmora Log File  Version ") + buildConfig::version;
    if (fileSystem::writeFile(userPath(logRelativeName), headerLine + "\n", fileSystem::WriteMode::Truncate)) {
        copyLogLineToConsole(headerLine);
        logEnabled = true;
        logLine("");
        logLine(operatingSystemLine());
        logLine(processorLine());
        logLine(memoryLine());
        logLine("");
        if (slot == LogSlot::Second)
            logLine("Another copy of the game is running on this user folder: this copy logs to ", quoted(logName),
                    " and leaves that copy's logs alone.");
    }
    logLine(folderMessage);
    persistUserFiles();
}

// The render thread logs too (the window system's errors about its calls): one line at a time.
void logLine(const std::string& text) {
    if (!logEnabled)
        return;
    static std::mutex oneLineAtATime;
    std::lock_guard<std::mutex> lock(oneLineAtATime);
    try {
        fileSystem::writeFile(userPath(logRelativeName), text + "\n", fileSystem::WriteMode::Append);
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

void closeLogForTesting() {
    logEnabled = false;
    releaseSlots();
}
