#include "assetgen/DesktopIcons.h"

#include "assetgen/Draw.h"
#include "assetgen/PngWriter.h"
#include "assets/AssetManifest.h"

#include <cairo.h>

#include <filesystem>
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
    try {
        writeRgbaPng(s, file.string());
    } catch (...) {
        cairo_surface_destroy(s);
        throw;
    }
    cairo_surface_destroy(s);
}
}  // namespace

void writeDesktopIcons(const std::string& dir, const std::vector<int>& sizes) {
    const AssetEntry* picture = findPicture(kWindowIconPicture);
    auto painter = painters().find(kWindowIconPicture);
    if (!picture || painter == painters().end())
        throw std::runtime_error(std::string("no painter for ") + kWindowIconPicture);
    for (int size : sizes) {
        if (size <= 0)
            throw std::runtime_error("icon size must be positive: " + std::to_string(size));
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const fs::path folder = fs::path(dir) / "hicolor" / square / "apps";
        fs::create_directories(folder);
        writeIcon(*picture, painter->second, size, folder / "velmora.png");
    }
}
