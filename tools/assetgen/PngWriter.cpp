/*
 * Converts a cairo image surface into rows of plain RGBA bytes in memory, then streams them
 * through libpng into a file. All pixel work is done before the file is opened, so the encoding
 * half only hands over finished rows. Failures surface as std::runtime_error carrying the path.
 */
#include "assetgen/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

void writeRgbaPng(cairo_surface_t* surface, const std::string& path) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo keeps premultiplied native-endian ARGB words; PNG wants straight
    // R, G, B, A bytes.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t px;
            std::memcpy(&px, data + y * stride + 4 * x, 4);
            const unsigned a = px >> 24;
            unsigned r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
            // Undoes premultiplication with rounding: alpha 128 and stored red 64 give (64 * 255 +
            // 64) / 128 = 128. Alpha 0 would divide by zero.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            unsigned char* o = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            o[0] = static_cast<unsigned char>(r > 255 ? 255 : r);
            o[1] = static_cast<unsigned char>(g > 255 ? 255 : g);
            o[2] = static_cast<unsigned char>(b > 255 ? 255 : b);
            o[3] = static_cast<unsigned char>(a);
        }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("could not write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back here, so a failed call further down also ends in this
    // cleanup branch.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        throw std::runtime_error("PNG encoding failed for " + path);
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y)
        png_write_row(png, &rgba[static_cast<size_t>(y) * w * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may only show up now.
    if (std::fclose(file) != 0)
        throw std::runtime_error("could not finish " + path);
}
