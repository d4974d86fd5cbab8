#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "render/PngLoader.h"

// Decodes the game's pictures on a few worker threads while start-up goes on, so that the
// first request for a texture finds its picture decoded. The requests still come one by one
// on the main thread, which uploads each picture and writes its log line as before, in the
// same order. A picture no worker has begun is decoded by the main thread itself rather than
// waited for; one a worker is decoding is waited for.
//
// The workers take the pictures named first in that order (the loading screen's, so that its
// first frame comes as soon as they are in), then every other picture of the data folder,
// largest first; they pause while decoded pictures nobody has taken yet hold more than
// heldBytesLimit.
class PicturePrefetch {
public:
    static constexpr std::size_t heldBytesLimit = std::size_t(48) << 20;

    static PicturePrefetch& shared();

    // Starts `workers` threads (none: nothing is prefetched). Needs the program folder known.
    void start(const std::vector<std::string>& first, unsigned workers);
    // The picture of that name decoded for a texture (rows flipped, any size), failure and all,
    // if the prefetch holds it; each picture is handed out once.
    std::optional<PngImage> take(const std::string& name);
    // The picture for a texture as loadPng(name, true, maxSide) gives it, log lines and all:
    // taken from the prefetch when it holds it, else loaded here.
    PngImage loadForTexture(const std::string& name, unsigned maxSide);
    // Stops the workers and drops what nobody took.
    void stop();

    // The number of workers for this machine: a few, leaving a core to the main thread; none
    // where the build has no threads (the browser).
    static unsigned workersForThisMachine();

private:
    enum class State { Queued, Decoding, Done, Taken };
    struct Entry {
        std::string name, path;
        State state = State::Queued;
        PngImage picture;
    };

    void work();
    Entry* find(const std::string& name);
    static PngImage decode(const std::string& path);

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Entry> entries;
    std::size_t next = 0;  // the first entry a worker may still find queued
    std::size_t heldBytes = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};
