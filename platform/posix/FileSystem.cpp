#include "platform/FileSystem.h"

#include "platform/BoundedRead.h"
#include "platform/ProcessWide.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const int newFileMode = 0666;  // narrowed by the umask, as for any file the user makes

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int opened) : fd(opened) {}
    ~Descriptor() {
        if (fd >= 0)
            close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }
    int release() {
        int kept = fd;
        fd = -1;
        return kept;
    }

private:
    int fd;
};

// O_NONBLOCK makes the open itself return at once on a FIFO without a writer or a device
// that would wait; what was opened is then checked before a byte moves.
int openWithoutWaiting(const std::string& path, int flags) {
    int fd;
    do
        fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, newFileMode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool isRegular(int fd, off_t* size = nullptr) {
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (size)
        *size = info.st_size;
    return true;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A name no other process or earlier attempt uses: the process id and a counter, with the
// clock's nanoseconds in case a process of the same id left one behind.
std::string temporaryName(const std::string& path, unsigned attempt) {
    static unsigned counter = 0;
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    long long nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-" +
           std::to_string((nanos + attempt) % 1000000007LL);
}

// Descriptors of the lock files this process holds, by path. Never destroyed: a lock stays
// held through the static destructors of an exit, up to the process's very end.
std::map<std::string, int>& heldLocks() { return processWide<std::map<std::string, int>>(); }
}

namespace fileSystem {
bool makeFolder(const std::string& path) {
    return mkdir(path.c_str(), 0755) == 0 || (errno == EEXIST && isFolder(path));
}

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isMissing(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

bool removeFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool renameOver(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

ReadStatus readFile(const std::string& path, std::size_t cap, std::string& bytes) {
    bytes.clear();
    Descriptor file(openWithoutWaiting(path, O_RDONLY));
    if (file.get() < 0)
        return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    off_t size = 0;
    if (!isRegular(file.get(), &size))
        return ReadStatus::NotRegularFile;
    if (size < 0 || static_cast<unsigned long long>(size) > cap)
        return ReadStatus::TooLarge;
    const int fd = file.get();
    return readBounded(
        [fd](char* buffer, std::size_t length) -> long long {
            for (;;) {
                const ssize_t got = ::read(fd, buffer, length);
                if (got >= 0 || errno != EINTR)
                    return got;
            }
        },
        static_cast<std::size_t>(size), cap, bytes);
}

bool writeFile(const std::string& path, const std::string& text, WriteMode mode) {
    int flags = O_WRONLY | O_CREAT | (mode == WriteMode::Append ? O_APPEND : 0);
    Descriptor file(openWithoutWaiting(path, flags));
    if (file.get() < 0 || !isRegular(file.get()))
        return false;
    // Emptied only once it is known to be a regular file: O_TRUNC on the open would reach
    // whatever the path names first.
    if (mode == WriteMode::Truncate && ftruncate(file.get(), 0) != 0)
        return false;
    return writeAll(file.get(), text);
}

bool replaceFile(const std::string& path, const std::string& bytes) {
    const unsigned attempts = 16;
    for (unsigned attempt = 0; attempt < attempts; ++attempt) {
        std::string temporary = temporaryName(path, attempt);
        Descriptor file(openWithoutWaiting(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW));
        if (file.get() < 0) {
            if (errno == EEXIST)
                continue;  // a name someone else took: the next one
            return false;
        }
        bool written = writeAll(file.get(), bytes) && fsync(file.get()) == 0;
        written = close(file.release()) == 0 && written;
        if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
            unlink(temporary.c_str());
            return false;
        }
        // The rename itself reaches the disk with the folder's own entry.
        Descriptor folder(open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() >= 0)
            fsync(folder.get());
        return true;
    }
    return false;
}

LockStatus lockFile(const std::string& path) {
    std::map<std::string, int>& locks = heldLocks();
    if (locks.count(path))
        return LockStatus::Acquired;
    Descriptor file(openWithoutWaiting(path, O_RDWR | O_CREAT | O_NOFOLLOW));
    if (file.get() < 0 || !isRegular(file.get()))
        return LockStatus::Failed;
    int result;
    do
        result = flock(file.get(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0)
        return errno == EWOULDBLOCK ? LockStatus::HeldElsewhere : LockStatus::Failed;
    locks[path] = file.release();
    return LockStatus::Acquired;
}

void unlockFile(const std::string& path) {
    std::map<std::string, int>& locks = heldLocks();
    auto held = locks.find(path);
    if (held == locks.end())
        return;
    close(held->second);  // closing the only descriptor releases the lock
    locks.erase(held);
}
}
