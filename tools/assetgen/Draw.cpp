/*
 * Shared drawing tools for the painters: scheme colours, tiling noise, paths, glows, text and
 * cached pictures. painters() gathers the painters of several modules into one table by name, and
 * renderPicture() runs one of them on a fresh surface and keeps the result. drawPictureAt() goes
 * through that cache, so one picture can be built from others. The picture cache is shared between
 * threads under a mutex, while fonts are kept separately for each thread.
 */
#include "assetgen/Draw.h"

#include "assets/AssetManifest.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

// Any scheme other than 0 and 1 gets the last colour; schemeFill falls back in the same way, so
// edge and fill stay paired.
Rgba schemeEdge(int scheme) {
    switch (scheme) {
    case 0: return {1.0, 0.42, 0.55, 1};
    case 1: return {0.40, 1.0, 0.62, 1};
    default: return {0.42, 0.72, 1.0, 1};
    }
}

Rgba schemeFill(int scheme) {
    switch (scheme) {
    case 0: return {0.12, 0.03, 0.06, 0.80};
    case 1: return {0.02, 0.10, 0.06, 0.80};
    default: return kPanelFill;
    }
}

void setColour(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Fills a p by p lattice from the seed, so equal seeds give equal noise. The period must be
// positive, as at() takes remainders by it.
PeriodicNoise::PeriodicNoise(int p, uint64_t seed) : period(p), values(static_cast<size_t>(p) * p) {
    Rng rng(seed);
    for (double& v : values)
        v = rng.uniform();
}

double PeriodicNoise::at(double x, double y) const {
    const double fx = std::floor(x), fy = std::floor(y);
    const double tx = x - fx, ty = y - fy;
    // The remainder of a negative number is negative in C++, hence the added period: with period
    // 8, -1 gives -1, then 7, and 8 gives 0.
    auto wrap = [this](long i) { return static_cast<int>(((i % period) + period) % period); };
    const int x0 = wrap(static_cast<long>(fx)), x1 = wrap(static_cast<long>(fx) + 1);
    const int y0 = wrap(static_cast<long>(fy)), y1 = wrap(static_cast<long>(fy) + 1);
    // Smoothstep weights have zero slope at the lattice points, which hides the grid creases plain
    // linear blending would show. For example, 0.25 becomes 0.15625.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = values[y0 * period + x0], b = values[y0 * period + x1];
    const double c = values[y1 * period + x0], d = values[y1 * period + x1];
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double PeriodicNoise::fbm(double u, double v, int octaves, double gain) const {
    // Each octave doubles the frequency; whole multiples of the period keep
    // the sum seamless at the picture's edges.
    double sum = 0, amp = 1, norm = 0, freq = period;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * at(u * freq + o * 17.0 * period, v * freq + o * 31.0 * period);
        norm += amp;
        amp *= gain;
        freq *= 2;
    }
    // Dividing by the summed weights keeps the result within the range of the lattice values;
    // three octaves at gain 0.5 divide by 1.75. At least one octave is needed.
    return sum / norm;
}

// Replaces the current path and leaves the new one on the context for the caller to fill or
// stroke.
void polygonPath(cairo_t* cr, const std::vector<Pt>& points) {
    cairo_new_path(cr);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, points[i].x, points[i].y);
        else
            cairo_line_to(cr, points[i].x, points[i].y);
    }
    cairo_close_path(cr);
}

// Cairo joins each arc to the previous one with a straight line, which forms the sides. The radius
// should not exceed half the shorter side, or the corners overlap.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void glowStroke(cairo_t* cr, const Rgba& colour, double coreWidth, double glowWidth, double glowAlpha) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int steps = 5;
    // Layers go from widest and faintest to narrowest and strongest. With core 2 and glow 12, the
    // first is 12 wide at 0.08 of the glow alpha and the last 4 wide at 0.56.
    for (int i = steps; i >= 1; --i) {
        const double t = static_cast<double>(i) / steps;
        cairo_set_line_width(cr, coreWidth + (glowWidth - coreWidth) * t);
        setColour(cr, colour.withAlpha(colour.a * glowAlpha * (1.0 - t) * 0.6 + colour.a * glowAlpha * 0.08));
        cairo_stroke_preserve(cr);
    }
    cairo_set_line_width(cr, coreWidth);
    setColour(cr, colour);
    // The path is kept, and it is not part of what cairo_save stores, so the caller can still use
    // it after the restore.
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
}

void radialGlow(cairo_t* cr, double cx, double cy, double radius, const Rgba& c, double innerFraction) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    if (innerFraction > 0)
        cairo_pattern_add_color_stop_rgba(p, innerFraction, c.r, c.g, c.b, c.a);
    // This stop lies 45% of the way from the inner disc to the rim: an inner fraction of 0.2 puts
    // it at 0.56, giving a quick fall and a long faint tail.
    cairo_pattern_add_color_stop_rgba(p, innerFraction + (1 - innerFraction) * 0.45, c.r, c.g, c.b, c.a * 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_save(cr);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
}

std::string dejaVuPath(FontStyle style) {
    return style == FontStyle::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                    : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

namespace {

// One FreeType library and cairo face per thread and style: painters run on
// several threads and FreeType faces must not be shared between them.
struct ThreadFonts {
    FT_Library library = nullptr;
    FT_Face faces[2] = {nullptr, nullptr};
    cairo_font_face_t* cairoFaces[2] = {nullptr, nullptr};
    ThreadFonts() {
        if (FT_Init_FreeType(&library) != 0)
            throw std::runtime_error("FreeType did not start");
    }
    ~ThreadFonts() {
        for (int i = 0; i < 2; ++i) {
            if (cairoFaces[i])
                cairo_font_face_destroy(cairoFaces[i]);
        }
        // The faces stay with the process: cairo may still hold cached scaled
        // fonts that refer to them until it is reset.
    }
    // Opens a face on first use. A failed load leaves the cairo face null, so a later call tries
    // again.
    cairo_font_face_t* face(FontStyle style) {
        const int i = style == FontStyle::Bold ? 1 : 0;
        if (!cairoFaces[i]) {
            if (FT_New_Face(library, dejaVuPath(style).c_str(), 0, &faces[i]) != 0)
                throw std::runtime_error("missing font " + dejaVuPath(style));
            // Cairo does not take ownership of the FreeType face, which must outlive every use
            // cairo makes of it.
            cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(faces[i], 0);
        }
        return cairoFaces[i];
    }
};

ThreadFonts& threadFonts() {
    thread_local ThreadFonts fonts;
    return fonts;
}

}  // namespace

// Must come before measuring or drawing text on a context. Cairo takes its own reference to the
// face and copies the options, so the options can be freed here.
void selectFont(cairo_t* cr, FontStyle style, double px) {
    cairo_set_font_face(cr, threadFonts().face(style));
    cairo_set_font_size(cr, px);
    cairo_font_options_t* opt = cairo_font_options_create();
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, opt);
    cairo_font_options_destroy(opt);
}

double textWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The advance, unlike the ink width, counts side bearings and trailing spaces.
    return e.x_advance;
}

void drawText(cairo_t* cr, const std::string& text, double x, double baseline, const Rgba& colour) {
    setColour(cr, colour);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
    // Showing text leaves a current point at its end; clearing it keeps a following arc from being
    // joined to the text by a line.
    cairo_new_path(cr);
}

void drawTextCentred(cairo_t* cr, const std::string& text, double cx, double baseline, const Rgba& colour) {
    drawText(cr, text, cx - textWidth(cr, text) / 2, baseline, colour);
}

const PainterTable& painters() {
    // Built once on first use, with initialisation guarded by the language. The add functions must
    // not call painters() themselves, as that would re-enter the initialisation.
    static const PainterTable table = [] {
        PainterTable t;
        addHudPainters(t);
        addSymbolPainters(t);
        addCombatPainters(t);
        addSpacePainters(t);
        addScreenPainters(t);
        return t;
    }();
    return table;
}

namespace {
std::mutex cacheMutex;
// Guarded by cacheMutex. The map owns one reference to each surface until releasePictureCache().
std::map<std::string, cairo_surface_t*> cache;
}  // namespace

// Returns a new reference that the caller must destroy. The surface is shared with the cache, so
// callers should not draw on it.
cairo_surface_t* renderPicture(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(cacheMutex);
        auto it = cache.find(name);
        if (it != cache.end())
            return cairo_surface_reference(it->second);
    }
    const AssetEntry* entry = findPicture(name);
    if (!entry)
        throw std::runtime_error("no picture named " + name);
    auto painter = painters().find(name);
    if (painter == painters().end())
        throw std::runtime_error("no painter for " + name);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry->width, entry->height);
    cairo_t* cr = cairo_create(s);
    // Painting runs without the lock. The mutex is not recursive, so holding it would deadlock a
    // painter that draws another cached picture, and would make other threads wait.
    painter->second(cr, entry->width, entry->height);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::lock_guard<std::mutex> lock(cacheMutex);
    auto it = cache.find(name);
    if (it != cache.end()) {
        // Another thread finished the same picture first; both are identical.
        cairo_surface_destroy(s);
        return cairo_surface_reference(it->second);
    }
    cache[name] = s;
    return cairo_surface_reference(s);
}

// Drops only the cache's references; surfaces still held by callers live until those are released.
void releasePictureCache() {
    std::lock_guard<std::mutex> lock(cacheMutex);
    for (auto& entry : cache)
        cairo_surface_destroy(entry.second);
    cache.clear();
}

void drawPictureAt(cairo_t* cr, const std::string& name, double cx, double cy, double scale, double angle,
                   double alpha) {
    cairo_surface_t* s = renderPicture(name);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    // Shifting by half the size puts the picture's middle on the origin, so it turns and scales
    // about (cx, cy). A 40 x 20 picture is placed at (-20, -10).
    cairo_set_source_surface(cr, s, -w / 2.0, -h / 2.0);
    // The filter belongs to the pattern made by the line above, so it has to be set after the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}
