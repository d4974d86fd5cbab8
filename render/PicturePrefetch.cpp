/*
 * Decodes pictures on worker threads and hands each over once. start fills the entry list, workers
 * claim entries in order through next, and take either collects a result, waits for one in
 * progress or decodes a queued picture itself. The mutex guards entries, next, heldBytes and
 * stopping, while decoding runs without it. One condition variable serves both the workers and a
 * waiting take. The list does not grow while workers run, so references to entries stay valid
 * across an unlock.
 */
#include "render/PicturePrefetch.h"

#include "platform/BuildConfig.h"
#include "platform/DataFiles.h"
#include "platform/Paths.h"
#include "platform/ProcessWide.h"

#include <algorithm>
#include <system_error>

PicturePrefetch& PicturePrefetch::shared() { return processWide<PicturePrefetch>(); }

unsigned PicturePrefetch::workersForThisMachine() {
    if (!buildConfig::workerThreads)
        return 0;
    // hardware_concurrency may return 0 for unknown, which gives no workers, as one core does; 2
    // cores give 1 and 8 give 4.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 0u, 0u, 4u);
}

void PicturePrefetch::start(const std::vector<std::string>& first, unsigned workers) {
    // Joins the workers of an earlier start and empties the list, which must not change under
    // them.
    stop();
    if (workers == 0)
        return;
    // The largest files first, as they cost the most to decode. Their sizes come from the
    // folder's listing: no file is opened here, only the bounded read of a worker opens one.
    std::vector<DataFile> pictures;
    for (const DataFile& file : dataFiles(DataFolder::Images))
        if (file.name.size() > 4 && file.name.compare(file.name.size() - 4, 4, ".png") == 0)
            pictures.push_back(file);
    std::sort(pictures.begin(), pictures.end(), [](const DataFile& a, const DataFile& b) { return a.size > b.size; });
    std::vector<std::string> names;
    // Names the folder does not hold are left out, so no worker is spent on them.
    for (const std::string& name : first)
        if (std::any_of(pictures.begin(), pictures.end(), [&](const DataFile& file) { return file.name == name; }))
            names.push_back(name);
    for (const DataFile& picture : pictures)
        if (std::find(names.begin(), names.end(), picture.name) == names.end())
            names.push_back(picture.name);
    // Held to the end of the function, so new workers see nothing before the list is whole.
    std::lock_guard<std::mutex> lock(mutex);
    stopping = false;
    next = 0;
    heldBytes = 0;
    for (const std::string& name : names)
        entries.push_back(Entry{name, dataPath(DataFolder::Images, name), State::Queued, PngImage()});
    try {
        for (unsigned i = 0; i < workers; ++i)
            threads.emplace_back(&PicturePrefetch::work, this);
    } catch (const std::system_error&) {
        // No threads here (or no more): the main thread decodes what the workers do not.
    }
}

PngImage PicturePrefetch::decode(const std::string& path) { return readAndDecodePng(path, true, pngDefaultMaxSide); }

void PicturePrefetch::work() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        // The limit is checked before a decode, so pictures in progress can carry heldBytes past
        // it. Once the list is used up, workers sleep here until stop.
        changed.wait(lock, [&] { return stopping || (next < entries.size() && heldBytes < heldBytesLimit); });
        if (stopping)
            return;
        Entry& entry = entries[next++];
        // take may have claimed this entry while it was still queued.
        if (entry.state != State::Queued)
            continue;
        entry.state = State::Decoding;
        const std::string path = entry.path;
        lock.unlock();
        PngImage picture = decode(path);
        lock.lock();
        heldBytes += picture.pixels.size();
        entry.picture = std::move(picture);
        entry.state = State::Done;
        // Wakes everyone, since a single wake-up could go to a paused worker instead of the take
        // waiting for this picture.
        changed.notify_all();
    }
}

PicturePrefetch::Entry* PicturePrefetch::find(const std::string& name) {
    for (Entry& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

std::optional<PngImage> PicturePrefetch::take(const std::string& name) {
    std::unique_lock<std::mutex> lock(mutex);
    Entry* entry = find(name);
    if (!entry || entry->state == State::Taken)
        return std::nullopt;
    if (entry->state == State::Queued) {
        // Marked before unlocking, so that no worker decodes the same picture too.
        entry->state = State::Taken;
        const std::string path = entry->path;
        lock.unlock();
        return decode(path);
    }
    // stop must not run during this wait, as it clears the list that entry points into.
    changed.wait(lock, [&] { return entry->state == State::Done; });
    entry->state = State::Taken;
    heldBytes -= entry->picture.pixels.size();
    PngImage picture = std::move(entry->picture);
    // The freed bytes may let paused workers go on.
    changed.notify_all();
    return picture;
}

PngImage PicturePrefetch::loadForTexture(const std::string& name, unsigned maxSide) {
    std::optional<PngImage> prefetched = name.empty() ? std::nullopt : take(name);
    if (!prefetched)
        return loadPng(name, true, maxSide);
    PngImage picture = std::move(*prefetched);
    // The workers decode with the default limit, so the caller's own is applied here: with maxSide
    // 2048, a picture padded to 4096 x 1024 is dropped as TooLarge.
    if (picture.failure == PngFailure::None && std::max(picture.paddedWidth, picture.paddedHeight) > maxSide) {
        picture = PngImage();
        picture.failure = PngFailure::TooLarge;
    }
    logPngFailure(name, picture);
    return picture;
}

void PicturePrefetch::stop() {
    {
        // Setting the flag under the mutex keeps a worker from missing the wake-up between its
        // check and its sleep. The lock ends before the joins, because workers need it to finish.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
    std::lock_guard<std::mutex> lock(mutex);
    entries.clear();
    heldBytes = 0;
    next = 0;
}
