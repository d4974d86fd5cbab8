/*
 * Passes two queues back and forth between the caller, which fills one, and a worker thread, which
 * runs the other. The mutex guards handedOver: submit sets it, serve runs that queue and clears
 * it, and both sides sleep on the same condition variable until it changes. Only the caller's side
 * touches recordingQueue, so recording takes no lock.
 */
#include "app/desktop/GlCommandChannel.h"

#include <utility>

bool GlCommandChannel::start(Hooks startHooks) {
    if (running())
        return true;
    hooks = std::move(startHooks);
    state = WorkerState::Starting;
    stopping = false;
    worker = std::thread([this] { serve(); });
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return state != WorkerState::Starting; });
    if (state == WorkerState::Serving)
        return true;
    lock.unlock();
    // The refused worker returns by itself; joining it makes running() false again, so start can
    // be called anew.
    worker.join();
    return false;
}

void GlCommandChannel::stop() {
    if (!running())
        return;
    finish();
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    worker.join();
}

void GlCommandChannel::submit() {
    std::unique_lock<std::mutex> lock(mutex);
    waitUntilIdle(lock);
    if (recordingQueue->empty())
        return;
    handedOver = recordingQueue;
    // The other queue is empty by now, since the wait above lasted until its runAll had returned.
    recordingQueue = recordingQueue == &queues[0] ? &queues[1] : &queues[0];
    lock.unlock();
    changed.notify_all();
}

void GlCommandChannel::finish() {
    submit();
    std::unique_lock<std::mutex> lock(mutex);
    waitUntilIdle(lock);
    finishCount += 1;
}

void GlCommandChannel::waitUntilIdle(std::unique_lock<std::mutex>& lock) {
    changed.wait(lock, [this] { return handedOver == nullptr; });
}

// Hands each queue back empty once it has run; stops only when nothing is left to run.
void GlCommandChannel::serve() {
    const bool ready = !hooks.atStart || hooks.atStart();
    {
        std::lock_guard<std::mutex> lock(mutex);
        state = ready ? WorkerState::Serving : WorkerState::Refused;
    }
    changed.notify_all();
    if (!ready)
        return;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return handedOver != nullptr || stopping; });
        if (!handedOver)
            break;
        GlCommandQueue* queue = handedOver;
        // Unlocked while the calls run, so the caller is free to record; handedOver stays set,
        // which keeps submit from swapping this queue back too early.
        lock.unlock();
        queue->runAll();
        lock.lock();
        handedOver = nullptr;
        changed.notify_all();
    }
    lock.unlock();
    if (hooks.atEnd)
        hooks.atEnd();
}
