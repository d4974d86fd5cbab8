/*
 * Runs the window icon's painter at requested pixel sizes and stores the results as a freedesktop
 * icon tree or as one Windows icon file. Both writers look up the picture and its painter first,
 * then paint afresh for each size, so no finished bitmap is rescaled. The Windows writer passes
 * through temporary PNG files beside its target, reads them back as bytes and joins them behind a
 * directory it builds by hand.
 */
#include "assetgen/DesktopIcons.h"

#include "assetgen/Draw.h"
#include "assetgen/PngWriter.h"
#include "assets/AssetManifest.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
// The picture the game sets as its window icon.
const char* const kWindowIconPicture = "Ship Group 1.png";

void writeIcon(const AssetEntry& picture, const Painter& paint, int size, const fs::path& file) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    // The painter draws in the picture's own pixels; a square picture fills the icon.
    cairo_scale(cr, static_cast<double>(size) / picture.width, static_cast<double>(size) / picture.height);
    paint(cr, picture.width, picture.height);
    cairo_destroy(cr);
    // The surface is a plain C handle with no destructor, so it is released on both paths out of
    // the PNG writer.
    try {
        writeRgbaPng(s, file.string());
    } catch (...) {
        cairo_surface_destroy(s);
        throw;
    }
    cairo_surface_destroy(s);
}
struct IconPicture {
    const AssetEntry* entry;
    Painter paint;
};

// Needs both a manifest entry, for the size, and a painter under the same name; if either is
// missing it throws before anything is written.
IconPicture windowIconPicture() {
    const AssetEntry* picture = findPicture(kWindowIconPicture);
    auto painter = painters().find(kWindowIconPicture);
    if (!picture || painter == painters().end())
        throw std::runtime_error(std::string("no painter for ") + kWindowIconPicture);
    return {picture, painter->second};
}

// Shifting makes the byte order independent of the host: 22 in 4 bytes becomes 16 00 00 00 in hex.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

void writeWindowsIcon(const std::string& file, const std::vector<int>& sizes) {
    const IconPicture icon = windowIconPicture();
    const fs::path target(file);
    if (target.has_parent_path())
        fs::create_directories(target.parent_path());
    std::vector<std::string> pngs;
    for (int size : sizes) {
        if (size <= 0 || size > 256)
            throw std::runtime_error("a Windows icon holds sizes 1 to 256: " + std::to_string(size));
        // The size goes into the temporary name, so game.ico at 32 uses game.ico.32.png, which is
        // deleted once its bytes are in memory.
        const fs::path piece = target.string() + "." + std::to_string(size) + ".png";
        writeIcon(*icon.entry, icon.paint, size, piece);
        pngs.push_back(readBytes(piece));
        fs::remove(piece);
    }
    const std::uint32_t headerSize = 6, entrySize = 16;
    std::string out;
    putLittleEndian(out, 0, 2);  // reserved
    putLittleEndian(out, 1, 2);  // type: icon
    putLittleEndian(out, static_cast<std::uint32_t>(sizes.size()), 2);
    // Picture data starts right after the directory. With two sizes the first offset is 6 + 16 * 2
    // = 38, and if that PNG takes 500 bytes the second starts at 538.
    std::uint32_t offset = headerSize + entrySize * static_cast<std::uint32_t>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::uint32_t side = sizes[i] == 256 ? 0 : static_cast<std::uint32_t>(sizes[i]);  // 0 means 256
        putLittleEndian(out, side, 1);
        putLittleEndian(out, side, 1);
        putLittleEndian(out, 0, 1);   // no palette
        putLittleEndian(out, 0, 1);   // reserved
        putLittleEndian(out, 1, 2);   // colour planes
        putLittleEndian(out, 32, 2);  // bits per pixel
        putLittleEndian(out, static_cast<std::uint32_t>(pngs[i].size()), 4);
        putLittleEndian(out, offset, 4);
        offset += static_cast<std::uint32_t>(pngs[i].size());
    }
    // The pictures must follow in the order of their entries, since the offsets were summed in
    // that order.
    for (const std::string& png : pngs)
        out += png;
    std::ofstream(target, std::ios::binary | std::ios::trunc) << out;
}

// Unlike the Windows file there is no upper limit on size. Each size is checked just before it is
// written, so icons already written stay on disk when a later size throws.
void writeDesktopIcons(const std::string& dir, const std::vector<int>& sizes) {
    const IconPicture icon = windowIconPicture();
    for (int size : sizes) {
        if (size <= 0)
            throw std::runtime_error("icon size must be positive: " + std::to_string(size));
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const fs::path folder = fs::path(dir) / "hicolor" / square / "apps";
        fs::create_directories(folder);
        writeIcon(*icon.entry, icon.paint, size, folder / "velmora.png");
    }
}
