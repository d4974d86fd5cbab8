// velmora_assetgen: writes every picture, font, sound effect and music track
// of the game into a data folder, or a contact sheet of all pictures.
//
//   velmora_assetgen DATA_DIR [--stamp FILE]
//   velmora_assetgen --contact-sheet OUT.png
//   velmora_assetgen --icons DIR SIZE...
//   velmora_assetgen --windows-icon FILE SIZE...

#include "assetgen/Audio.h"
#include "assetgen/DesktopIcons.h"
#include "assetgen/Draw.h"
#include "assetgen/FontBaker.h"
#include "assetgen/PngWriter.h"
#include "assets/AssetManifest.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the jobs on all cores, longest first (they are listed that way).
void runJobs(const std::vector<std::function<void()>>& jobs) {
    // Shared by all workers: fetch_add hands each index to exactly one thread, so jobs start in
    // list order and a free thread takes the next one.
    std::atomic<size_t> next{0};
    std::mutex errorMutex;
    std::string firstError;
    auto worker = [&] {
        for (;;) {
            const size_t i = next.fetch_add(1);
            if (i >= jobs.size())
                return;
            // An exception that left a thread function would end the whole process. It is caught
            // here instead, the remaining jobs still run, and only the first message is kept for
            // the caller.
            try {
                jobs[i]();
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(errorMutex);
                if (firstError.empty())
                    firstError = e.what();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; at least one worker must exist
    // or no job would run.
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < n; ++i)
        threads.emplace_back(worker);
    // The threads use this function's locals by reference, so they must all end before it returns
    // or throws. After the joins firstError can be read without the lock.
    for (std::thread& t : threads)
        t.join();
    if (!firstError.empty())
        throw std::runtime_error(firstError);
}

// The caller of renderPicture owns a reference to the surface, so it is released on the failure
// path as well as after a successful write.
void writePicture(const AssetEntry& e, const fs::path& dir) {
    cairo_surface_t* s = renderPicture(e.name);
    const fs::path path = dir / e.name;
    try {
        writeRgbaPng(s, path.string());
    } catch (...) {
        cairo_surface_destroy(s);
        throw;
    }
    cairo_surface_destroy(s);
}

void generate(const fs::path& data) {
    for (AssetFolder f : {AssetFolder::Images, AssetFolder::Fonts, AssetFolder::Sounds, AssetFolder::Music})
        fs::create_directories(data / folderName(f));
    // The folders are created and checked through folderName but written through these paths, so
    // the literals must agree with what folderName returns.
    const fs::path images = data / "Images", fonts = data / "Fonts", sounds = data / "Sounds", music = data / "Music";

    // List order is start order in runJobs: music, pictures from large to small, fonts, then
    // effects. The jobs capture their paths by value.
    std::vector<std::function<void()>> jobs;
    // Music first: the tracks are the longest jobs. Music sits well below
    // full scale; effects are louder per window because the game plays
    // them at 5 to 58 % of full volume.
    for (size_t i = 0; i < musicTracks().size(); ++i)
        jobs.push_back([i, music] {
            StereoBuffer track = composeTrack(static_cast<int>(i));
            normaliseOverall(track, -17.0, -1.0);
            writeOggVorbis(track, (music / musicTracks()[i]).string(), 0.3f, 7000 + static_cast<int>(i));
        });
    // Screenshots reuse other pictures; they are started early too.
    std::vector<const AssetEntry*> pictures;
    // Images without a painter are skipped here; main has already made sure that those are font
    // pages, which the bakeFont jobs supply. The stored pointers need the manifest's storage to
    // outlive the jobs.
    for (const AssetEntry& e : assetManifest())
        if (e.folder == AssetFolder::Images && painters().count(e.name))
            pictures.push_back(&e);
    // Pixel area stands in for rendering time: 1920x1080 (2073600) goes ahead of 64x64 (4096).
    // Equal areas keep their manifest order.
    std::stable_sort(pictures.begin(), pictures.end(), [](const AssetEntry* a, const AssetEntry* b) {
        return static_cast<long>(a->width) * a->height > static_cast<long>(b->width) * b->height;
    });
    for (const AssetEntry* e : pictures)
        jobs.push_back([e, images] { writePicture(*e, images); });
    for (const FontEntry& f : fontTable())
        jobs.push_back([f, images, fonts] { bakeFont(f, images.string(), fonts.string()); });
    int serial = 100;
    for (const SoundEntry& s : soundTable()) {
        // Numbered while the list is built, not while jobs run, so an effect's id follows from its
        // place in the table (100, 101, ...) and not from thread timing.
        const int id = serial++;
        jobs.push_back([s, sounds, id] {
            StereoBuffer effect = synthesizeEffect(s.name, s.seconds);
            // Every effect gets the same short-term loudness, so the volumes
            // their owners request decide how they balance.
            normaliseShortTerm(effect, -9.0, -0.5);
            writeOggVorbis(effect, (sounds / s.name).string(), 0.4f, id);
        });
    }
    runJobs(jobs);

    // Catches a manifest entry that no job covers, such as a sound missing from soundTable.
    for (const AssetEntry& e : assetManifest())
        if (!fs::exists(data / folderName(e.folder) / e.name))
            throw std::runtime_error("nothing wrote " + e.name);
}

// One sheet of every picture at a readable size with its name below.
void contactSheet(const fs::path& out) {
    std::vector<const AssetEntry*> pictures;
    for (const AssetEntry& e : assetManifest())
        if (e.folder == AssetFolder::Images && painters().count(e.name))
            pictures.push_back(&e);
    // The picture box leaves 8 pixels on either side of a cell, 6 above and 40 below, where the
    // two caption lines go.
    const int columns = 10, cellW = 200, cellH = 196, picW = 184, picH = 150;
    // Rounds up, so 23 pictures take (23 + 9) / 10 = 3 rows and 20 take 2.
    const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cellW, rows * cellH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.03, 0.04, 0.07);
    cairo_paint(cr);
    // Render in parallel, then lay out in manifest order.
    std::vector<std::function<void()>> jobs;
    // The result is dropped at once because the job only warms the picture cache. Drawing onto the
    // sheet stays on this one thread, since a cairo context must not be used by several threads at
    // a time.
    for (const AssetEntry* e : pictures)
        jobs.push_back([e] { cairo_surface_destroy(renderPicture(e->name)); });
    runJobs(jobs);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const AssetEntry& e = *pictures[i];
        // Picture 13 lands in column 3, row 1: x = 600 + 8 = 608 and y = 196 + 6 = 202.
        const double x = (i % columns) * cellW + (cellW - picW) / 2.0, y = (i / columns) * cellH + 6;
        cairo_rectangle(cr, x, y, picW, picH);
        cairo_set_source_rgb(cr, 0.08, 0.09, 0.13);
        cairo_fill(cr);
        // The 1.0 keeps small pictures from being enlarged. An 1840x600 picture gets min(1, 0.1,
        // 0.25) = 0.1, is drawn at 184x60 and sits 45 pixels down in its box.
        const double scale = std::min({1.0, picW / static_cast<double>(e.width), picH / static_cast<double>(e.height)});
        cairo_surface_t* s = renderPicture(e.name);
        cairo_save(cr);
        // Moving before scaling keeps the offset in sheet pixels; the save and restore around it
        // stop the transform from reaching the next cell.
        cairo_translate(cr, x + (picW - e.width * scale) / 2, y + (picH - e.height * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s, 0, 0);
        // The filter belongs to the current source pattern, so it has to be set after the source
        // surface.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(s);
        selectFont(cr, FontStyle::Regular, 10.5);
        std::string name = e.name + " " + std::to_string(e.width) + "x" + std::to_string(e.height);
        // Two lines of at most about 34 characters.
        std::string first = name, second;
        if (name.size() > 34) {
            // Looks for the last space at or before index 34, so the first line never exceeds 34
            // characters. "castle_courtyard_at_night.png 1920x1080" is cut at index 29, which puts
            // the size on the second line without the space.
            size_t cut = name.rfind(' ', 34);
            if (cut == std::string::npos)
                cut = 34;
            first = name.substr(0, cut);
            second = name.substr(cut + 1);
        }
        drawText(cr, first, (i % columns) * cellW + 6, y + picH + 15, Rgba{0.8, 0.85, 0.95, 1});
        drawText(cr, second, (i % columns) * cellW + 6, y + picH + 28, Rgba{0.8, 0.85, 0.95, 1});
    }
    cairo_destroy(cr);
    // The sheet was painted with an opaque colour first, so nothing is lost if cairo's writer
    // leaves out the alpha channel.
    if (cairo_surface_write_to_png(sheet, out.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("could not write " + out.string());
    cairo_surface_destroy(sheet);
}

}  // namespace

// The argument count and the option word select one mode, and each mode returns 0 when done.
// Arguments that fit no mode print the usage and return 2, while an exception from any mode is
// reported and returns 1.
int main(int argc, char** argv) {
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() == 2 && args[0] == "--contact-sheet") {
            contactSheet(args[1]);
            releasePictureCache();
            return 0;
        }
        if (args.size() >= 3 && args[0] == "--icons") {
            std::vector<int> sizes;
            // stoi throws on text that does not start with a number, so such a size ends the run
            // before any icon is written.
            for (size_t i = 2; i < args.size(); ++i)
                sizes.push_back(std::stoi(args[i]));
            writeDesktopIcons(args[1], sizes);
            return 0;
        }
        if (args.size() >= 3 && args[0] == "--windows-icon") {
            std::vector<int> sizes;
            for (size_t i = 2; i < args.size(); ++i)
                sizes.push_back(std::stoi(args[i]));
            writeWindowsIcon(args[1], sizes);
            return 0;
        }
        if (args.size() == 1 || (args.size() == 3 && args[1] == "--stamp")) {
            // Check that every picture has a painter before doing any work.
            for (const AssetEntry& e : assetManifest()) {
                // Font pages are listed as images but come from bakeFont, so they are exempt from
                // needing a painter.
                const bool fontPage = std::any_of(fontTable().begin(), fontTable().end(),
                                                  [&e](const FontEntry& f) { return f.pngName == e.name; });
                if (e.folder == AssetFolder::Images && !fontPage && !painters().count(e.name))
                    throw std::runtime_error("no painter for " + e.name);
            }
            generate(args[0]);
            releasePictureCache();
            // Written only after generate has returned, so a failed run leaves the stamp untouched
            // and a build tool can see that the work is still to be done.
            if (args.size() == 3)
                std::ofstream(args[2]) << "generated\n";
            return 0;
        }
        std::cerr << "usage: velmora_assetgen DATA_DIR [--stamp FILE]\n"
                     "       velmora_assetgen --contact-sheet OUT.png\n"
                     "       velmora_assetgen --icons DIR SIZE...\n"
                     "       velmora_assetgen --windows-icon FILE SIZE...\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "velmora_assetgen: " << e.what() << "\n";
        return 1;
    }
}
