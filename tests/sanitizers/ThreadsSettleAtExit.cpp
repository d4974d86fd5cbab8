// Linked into the test programs of the sanitizer build. At exit, the graphics driver joins its
// worker threads in a handler of its own, and LeakSanitizer then suspends every thread the
// system still lists to read their stacks; a thread that has been joined but has not yet
// left the list can bring that tracer down ("Tracer caught signal 11"). A handler registered
// before the driver's, so that it runs after it and before the leak check, waits until the
// list of threads stops shrinking.
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <thread>

namespace {
int listedThreads() {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(tasks))
            if (entry->d_name[0] != '.')
                ++count;
        closedir(tasks);
    }
    return count;
}

void waitForThreadsToSettle() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int previous = listedThreads(), steadyPolls = 0;
    while (steadyPolls < 10 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const int now = listedThreads();
        steadyPolls = now == previous ? steadyPolls + 1 : 0;
        previous = now;
    }
}

const bool registered = std::atexit(waitForThreadsToSettle) == 0;
}
