/*
 * Turns SIGINT, SIGTERM and SIGHUP into a flag that received() reports, so the process is not
 * ended by them once install() has run.
 */
#include "platform/CloseSignals.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t closeSignalReceived = 0;

extern "C" void onCloseSignal(int) { closeSignalReceived = 1; }
}

namespace closeSignals {
void install() {
    struct sigaction action {};
    action.sa_handler = onCloseSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    // With this signal ignored, a write beyond the file size limit returns an error instead of
    // ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool received() { return closeSignalReceived != 0; }
}
