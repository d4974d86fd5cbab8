// Bakes the four bitmap fonts from DejaVu Sans with FreeType: one glyph
// page per size and a description in the text form of the AngelCode bitmap
// font format, as the game's font reader takes it (padding, scaleW/scaleH,
// then one char record per glyph: id x y width height xoffset yoffset
// xadvance page chnl).
//
// Each glyph is white with a thin dark rim, so tinted text stays readable
// over bright gas. The rim is the padding: every box is 2 pixels larger
// than the glyph on each side; the reader subtracts the padding again from
// the advance and from the width it measures text with.

#include "assetgen/FontBaker.h"

#include "assetgen/Draw.h"
#include "assetgen/PngWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

const int kPad = 2;
const int kFirst = 32, kLast = 126;

struct BakedGlyph {
    int id;
    int bw = 0, bh = 0;     // bitmap size
    int left = 0, top = 0;  // bearings
    int advance = 0;        // pixels
    std::vector<unsigned char> alpha;
    int x = 0, y = 0;  // place of the padded box in the page
};

}  // namespace

void bakeFont(const FontEntry& font, const std::string& imagesDir, const std::string& fontsDir) {
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0)
        throw std::runtime_error("FreeType did not start");
    FT_Face face;
    // Titles and captions use the bold cut; the small size, used for body
    // text, the regular one.
    const FontStyle style = font.size <= 26 ? FontStyle::Regular : FontStyle::Bold;
    if (FT_New_Face(lib, dejaVuPath(style).c_str(), 0, &face) != 0)
        throw std::runtime_error("missing font file " + dejaVuPath(style));

    // The nominal size is the line spacing: choose the em size so that the
    // face's ascender to descender span equals it.
    const double span = static_cast<double>(face->ascender - face->descender) / face->units_per_EM;
    const double em = font.size / span;
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(em * 64)), 72, 72);
    const int base = static_cast<int>(std::lround(static_cast<double>(face->ascender) / face->units_per_EM * em));

    std::vector<BakedGlyph> glyphs;
    for (int id = kFirst; id <= kLast; ++id) {
        if (FT_Load_Char(face, id, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
            throw std::runtime_error("glyph did not render");
        FT_GlyphSlot g = face->glyph;
        BakedGlyph b;
        b.id = id;
        b.bw = static_cast<int>(g->bitmap.width);
        b.bh = static_cast<int>(g->bitmap.rows);
        b.left = g->bitmap_left;
        b.top = g->bitmap_top;
        b.advance = static_cast<int>((g->advance.x + 32) >> 6);
        b.alpha.resize(static_cast<size_t>(b.bw) * b.bh);
        for (int y = 0; y < b.bh; ++y)
            for (int x = 0; x < b.bw; ++x)
                b.alpha[y * b.bw + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
        glyphs.push_back(std::move(b));
    }

    // Shelf packing in code order, one pixel between boxes.
    int x = 1, y = 1, shelf = 0;
    for (BakedGlyph& b : glyphs) {
        const int w = b.bw + 2 * kPad, h = b.bh + 2 * kPad;
        if (x + w + 1 > font.pageWidth) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        b.x = x;
        b.y = y;
        x += w + 1;
        shelf = std::max(shelf, h);
    }
    if (y + shelf + 1 > font.pageHeight)
        throw std::runtime_error("glyphs do not fit the page of " + font.fntName + ": need " +
                                 std::to_string(y + shelf + 1) + " rows");

    // Page: white glyphs over a soft dark rim, premultiplied for cairo.
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, font.pageWidth, font.pageHeight);
    cairo_surface_flush(page);
    unsigned char* data = cairo_image_surface_get_data(page);
    const int stride = cairo_image_surface_get_stride(page);
    for (const BakedGlyph& b : glyphs) {
        const int w = b.bw + 2 * kPad, h = b.bh + 2 * kPad;
        auto glyphAt = [&b](int gx, int gy) -> double {
            if (gx < 0 || gy < 0 || gx >= b.bw || gy >= b.bh)
                return 0;
            return b.alpha[gy * b.bw + gx] / 255.0;
        };
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                const int gx = px - kPad, gy = py - kPad;
                const double ag = glyphAt(gx, gy);
                double rim = 0;
                for (int dy = -kPad; dy <= kPad; ++dy)
                    for (int dx = -kPad; dx <= kPad; ++dx) {
                        const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
                        if (d > kPad + 0.5)
                            continue;
                        rim = std::max(rim, glyphAt(gx + dx, gy + dy) * (d <= 1.0 ? 1.0 : 0.55));
                    }
                rim *= 0.7;
                const double a = ag + rim * (1 - ag);
                uint32_t pixel = (static_cast<uint32_t>(std::lround(a * 255)) << 24) |
                                 (static_cast<uint32_t>(std::lround(ag * 255)) << 16) |
                                 (static_cast<uint32_t>(std::lround(ag * 255)) << 8) |
                                 static_cast<uint32_t>(std::lround(ag * 255));
                unsigned char* p = data + (b.y + py) * stride + 4 * (b.x + px);
                std::memcpy(p, &pixel, 4);
            }
    }
    cairo_surface_mark_dirty(page);
    const std::string pngPath = imagesDir + "/" + font.pngName;
    writeRgbaPng(page, pngPath);
    cairo_surface_destroy(page);

    std::ostringstream out;
    out << "info face=\"Brindlewick 0.17\" size=" << font.size << " bold=" << (style == FontStyle::Bold ? 1 : 0)
        << " italic=0 charset=\"\" unicode=0 stretchH=100 smooth=1 aa=1 padding=" << kPad << "," << kPad << "," << kPad
        << "," << kPad << " spacing=1,1\n";
    out << "common lineHeight=" << font.size << " base=" << base << " scaleW=" << font.pageWidth
        << " scaleH=" << font.pageHeight << " pages=1 packed=0\n";
    out << "page id=0 file=\"" << font.pngName << "\"\n";
    out << "chars count=" << glyphs.size() << "\n";
    for (const BakedGlyph& b : glyphs) {
        // Offsets place the padded box: the pen is at the line's top-left,
        // the baseline `base` pixels below it.
        const int xoffset = b.left - kPad;
        const int yoffset = base - b.top - kPad;
        const int xadvance = b.advance + kPad;  // the reader takes the third padding value off again
        out << "char id=" << b.id << " x=" << b.x << " y=" << b.y << " width=" << b.bw + 2 * kPad
            << " height=" << b.bh + 2 * kPad << " xoffset=" << xoffset << " yoffset=" << yoffset
            << " xadvance=" << xadvance << " page=0 chnl=15\n";
    }
    out << "kernings count=0\n";
    const std::string fntPath = fontsDir + "/" + font.fntName;
    std::ofstream file(fntPath, std::ios::binary);
    file << out.str();
    if (!file)
        throw std::runtime_error("could not write " + fntPath);

    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}
