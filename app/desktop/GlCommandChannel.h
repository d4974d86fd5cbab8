#pragma once
#include "app/desktop/GlCommandQueue.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <thread>

// A thread that runs recorded calls, one queue at a time, while the caller records the next:
// the caller appends to `recording()` and hands it over with `submit`, which waits only until
// the thread has finished the queue handed over before. `runAndWait` runs one call on the
// thread after everything recorded so far and returns once it has run, for calls whose result
// the caller needs.
class GlCommandChannel {
public:
    struct Hooks {
        // Run on the thread before its first record and after its last; `atStart` tells
        // whether the thread can serve (if not, it ends at once and `start` says so).
        std::function<bool()> atStart;
        std::function<void()> atEnd;
    };

    ~GlCommandChannel() { stop(); }
    bool start(Hooks hooks);
    // Runs what is recorded, then ends the thread.
    void stop();
    bool running() const { return worker.joinable(); }

    GlCommandQueue& recording() { return *recordingQueue; }
    void submit();
    // Submits and waits until the thread has run everything.
    void finish();
    template <typename Call>
    void runAndWait(Call& call);
    // How many times the caller has waited for the thread to run everything.
    long finishes() const { return finishCount; }

private:
    void serve();
    void waitUntilIdle(std::unique_lock<std::mutex>& lock);

    std::thread worker;
    std::mutex mutex;
    std::condition_variable changed;
    Hooks hooks;
    GlCommandQueue queues[2];
    GlCommandQueue* recordingQueue = &queues[0];
    GlCommandQueue* handedOver = nullptr;  // being run, or waiting for the thread
    enum class WorkerState { Starting, Serving, Refused };
    WorkerState state = WorkerState::Starting;
    bool stopping = false;
    long finishCount = 0;
};

template <typename Call>
void GlCommandChannel::runAndWait(Call& call) {
    struct Payload {
        Call* call;
    };
    unsigned char* bytes = recording().append(
        [](unsigned char* p) { (*std::launder(reinterpret_cast<Payload*>(p))->call)(); }, sizeof(Payload));
    new (bytes) Payload{&call};
    finish();
}
