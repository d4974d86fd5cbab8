/*
 * Does file work through the wide Windows calls for paths held in UTF-8, and reports failure
 * through return values. Reads are bounded by a cap. A whole-file replacement goes to a temporary
 * file that is flushed, closed and renamed, so the target is untouched until the new bytes are
 * complete. Locks are state kept between calls: a table by path owns their open handles until
 * unlockFile.
 */
#include "platform/FileSystem.h"

#include "platform/BoundedRead.h"
#include "platform/ProcessWide.h"
#include "platform/windows/WideText.h"

#include <algorithm>
#include <map>
#include <windows.h>

namespace {
// Closes a handle on every path out of a function.
class Handle {
public:
    explicit Handle(HANDLE opened) : handle(opened) {}
    ~Handle() {
        if (valid())
            CloseHandle(handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle; }
    // Hands ownership to the caller, and the destructor then closes nothing. replaceFile needs
    // this to see the result of closing, lockFile to keep the handle open.
    HANDLE release() {
        HANDLE kept = handle;
        handle = INVALID_HANDLE_VALUE;
        return kept;
    }

private:
    HANDLE handle;
};

// Delete sharing lets others rename or remove a file while it is open here.
const DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE openFile(const std::string& path, DWORD access, DWORD disposition) {
    return CreateFileW(wideText::fromUtf8(path).c_str(), access, shareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

// A file on a disk, as opposed to a pipe, a console or a device.
bool isDiskFile(HANDLE handle) { return GetFileType(handle) == FILE_TYPE_DISK; }

bool writeAll(HANDLE handle, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // WriteFile takes a 32-bit length, so large data goes out in pieces of at most 1 MiB: 2.5
        // MiB needs three calls if each is written in full. A call that writes nothing counts as
        // failure, or the loop might never end.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// The name extends the target's own path, so the later rename stays within one folder. With
// process 42, a first call, tick count 5000 and attempt 0, "a.cfg" gives "a.cfg.tmp-42-1-5000".
std::string temporaryName(const std::string& path, unsigned attempt) {
    static unsigned counter = 0;
    return path + ".tmp-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter) + "-" +
           std::to_string((GetTickCount64() + attempt) % 1000000007ULL);
}

// Handles of the lock files this process holds, by path. Never destroyed: a lock stays held
// up to the process's very end.
std::map<std::string, HANDLE>& heldLocks() { return processWide<std::map<std::string, HANDLE>>(); }
}

namespace fileSystem {
// A folder that already exists is a success, a file of that name is not. Parents are not created.
bool makeFolder(const std::string& path) {
    return CreateDirectoryW(wideText::fromUtf8(path).c_str(), nullptr) != 0 ||
           (GetLastError() == ERROR_ALREADY_EXISTS && isFolder(path));
}

bool isFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesW(wideText::fromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// True only when the system says the name or its folder is not found. Any other error, such as
// denied access, gives false, so false does not prove that the file can be opened.
bool isMissing(const std::string& path) {
    if (GetFileAttributesW(wideText::fromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool removeFile(const std::string& path) { return DeleteFileW(wideText::fromUtf8(path).c_str()) != 0; }

// Write-through: the rename is on the disk when the call returns, as the settings save wants.
bool renameOver(const std::string& from, const std::string& to) {
    return MoveFileExW(wideText::fromUtf8(from).c_str(), wideText::fromUtf8(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// A pipe or a device opens at once on Windows too; it is refused before a byte moves.
ReadStatus readFile(const std::string& path, std::size_t cap, std::string& bytes) {
    bytes.clear();
    Handle file(openFile(path, GENERIC_READ, OPEN_EXISTING));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return ReadStatus::Missing;
        // CreateFileW refuses to open a folder with these flags, so a folder arrives here as an
        // error and is told apart by its attributes.
        return isFolder(path) ? ReadStatus::NotRegularFile : ReadStatus::Failed;
    }
    LARGE_INTEGER size{};
    if (!isDiskFile(file.get()) || !GetFileSizeEx(file.get(), &size))
        return ReadStatus::NotRegularFile;
    // A file of exactly cap bytes is accepted. The size is only a snapshot, and the cap is handed
    // on to readBounded as well.
    if (size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > cap)
        return ReadStatus::TooLarge;
    const HANDLE handle = file.get();
    return readBounded(
        [handle](char* buffer, std::size_t length) -> long long {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(length, 1u << 20));
            DWORD got = 0;
            return ReadFile(handle, buffer, chunk, &got, nullptr) ? static_cast<long long>(got) : -1;
        },
        static_cast<std::size_t>(size.QuadPart), cap, bytes);
}

bool writeFile(const std::string& path, const std::string& text, WriteMode mode) {
    // Append access alone makes every write land at the end, whoever else writes the file.
    const DWORD access = mode == WriteMode::Append ? FILE_APPEND_DATA : GENERIC_WRITE;
    // OPEN_ALWAYS leaves existing content alone, so nothing is cut before the disk check has
    // passed. A fresh handle stands at offset 0, where SetEndOfFile then empties the file.
    Handle file(openFile(path, access, OPEN_ALWAYS));
    if (!file.valid() || !isDiskFile(file.get()))
        return false;
    if (mode == WriteMode::Truncate && !SetEndOfFile(file.get()))
        return false;
    return writeAll(file.get(), text);
}

// CREATE_NEW fails on any existing name, a link's included, so nothing is written through.
bool replaceFile(const std::string& path, const std::string& bytes) {
    const unsigned attempts = 16;
    for (unsigned attempt = 0; attempt < attempts; ++attempt) {
        const std::string temporary = temporaryName(path, attempt);
        Handle file(openFile(temporary, GENERIC_WRITE, CREATE_NEW));
        if (!file.valid()) {
            // Only a taken name is worth another attempt; other errors end the call.
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return false;
        }
        // Flushed before the rename, so that the new name does not reach the disk ahead of its
        // data.
        bool written = writeAll(file.get(), bytes) && FlushFileBuffers(file.get());
        // CloseHandle stands first in the condition so that it runs after a failed write too.
        written = CloseHandle(file.release()) && written;
        if (!written || !renameOver(temporary, path)) {
            removeFile(temporary);
            return false;
        }
        return true;
    }
    return false;
}

LockStatus lockFile(const std::string& path) {
    std::map<std::string, HANDLE>& locks = heldLocks();
    // Locks are not counted: locking a path twice still needs one unlockFile. Without this check
    // the second handle would collide with the process's own lock and report HeldElsewhere.
    if (locks.count(path))
        return LockStatus::Acquired;
    Handle file(openFile(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS));
    if (!file.valid() || !isDiskFile(file.get()))
        return LockStatus::Failed;
    // The lock covers one byte at offset 0, which Windows allows even in an empty file.
    OVERLAPPED from{};
    if (!LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &from))
        return GetLastError() == ERROR_LOCK_VIOLATION ? LockStatus::HeldElsewhere : LockStatus::Failed;
    // The table now owns the handle; closing it at the end of this function would drop the lock.
    locks[path] = file.release();
    return LockStatus::Acquired;
}

// A path that is not locked is ignored. The lock file itself stays on the disk.
void unlockFile(const std::string& path) {
    std::map<std::string, HANDLE>& locks = heldLocks();
    auto held = locks.find(path);
    if (held == locks.end())
        return;
    CloseHandle(held->second);  // closing the only handle releases the lock
    locks.erase(held);
}
}
