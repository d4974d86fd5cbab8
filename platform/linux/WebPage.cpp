#include "platform/WebPage.h"

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

std::string findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

// Double fork: the child starts the opener as a grandchild and ends at once, so it is
// reaped here straight away and the grandchild belongs to init. Between fork and exec only
// async-signal-safe calls are made (the audio library runs a thread of its own).
bool openWebPage(const std::string& address) {
    std::string opener = findOnPath("xdg-open");
    if (opener.empty() || address.empty())
        return false;
    char* const arguments[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            execv(opener.c_str(), arguments);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}
