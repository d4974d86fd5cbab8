#include "render/PicturePrefetch.h"

#include "platform/DataFiles.h"
#include "platform/Paths.h"
#include "platform/ProcessWide.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>

PicturePrefetch& PicturePrefetch::shared() { return processWide<PicturePrefetch>(); }

unsigned PicturePrefetch::workersForThisMachine() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 0u, 0u, 4u);
}

namespace {
// The picture's pixel count from its header (width and height at bytes 16 to 23, big-endian),
// 0 when the file is too short to say: what decoding it costs, roughly.
std::uint64_t pixelsOf(const std::string& path) {
    unsigned char header[24] = {};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header), sizeof(header)))
        return 0;
    auto word = [&](int at) {
        return (std::uint64_t(header[at]) << 24) | (std::uint64_t(header[at + 1]) << 16) |
               (std::uint64_t(header[at + 2]) << 8) | std::uint64_t(header[at + 3]);
    };
    return word(16) * word(20);
}
}

void PicturePrefetch::start(const std::vector<std::string>& first, unsigned workers) {
    stop();
    if (workers == 0)
        return;
    struct Candidate {
        std::string name;
        std::uint64_t pixels;
    };
    std::vector<Candidate> pictures;
    for (const DataFile& file : dataFiles(DataFolder::Images))
        if (file.name.size() > 4 && file.name.compare(file.name.size() - 4, 4, ".png") == 0)
            pictures.push_back({file.name, pixelsOf(dataPath(DataFolder::Images, file.name))});
    std::sort(pictures.begin(), pictures.end(),
              [](const Candidate& a, const Candidate& b) { return a.pixels > b.pixels; });
    std::vector<std::string> names;
    for (const std::string& name : first)
        if (std::any_of(pictures.begin(), pictures.end(), [&](const Candidate& c) { return c.name == name; }))
            names.push_back(name);
    for (const Candidate& picture : pictures)
        if (std::find(names.begin(), names.end(), picture.name) == names.end())
            names.push_back(picture.name);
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
        changed.wait(lock, [&] { return stopping || (next < entries.size() && heldBytes < heldBytesLimit); });
        if (stopping)
            return;
        Entry& entry = entries[next++];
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
        entry->state = State::Taken;
        const std::string path = entry->path;
        lock.unlock();
        return decode(path);
    }
    changed.wait(lock, [&] { return entry->state == State::Done; });
    entry->state = State::Taken;
    heldBytes -= entry->picture.pixels.size();
    PngImage picture = std::move(entry->picture);
    changed.notify_all();
    return picture;
}

PngImage PicturePrefetch::loadForTexture(const std::string& name, unsigned maxSide) {
    std::optional<PngImage> prefetched = name.empty() ? std::nullopt : take(name);
    if (!prefetched)
        return loadPng(name, true, maxSide);
    PngImage picture = std::move(*prefetched);
    if (picture.failure == PngFailure::None && std::max(picture.paddedWidth, picture.paddedHeight) > maxSide) {
        picture = PngImage();
        picture.failure = PngFailure::TooLarge;
    }
    logPngFailure(name, picture);
    return picture;
}

void PicturePrefetch::stop() {
    {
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
