// Backdrop layers, star-map points and lines, cursors, tutorial hint
// pictures and the single white pixel.

#include "assetgen/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

double smoothstep(double a, double b, double x) {
    const double t = std::min(1.0, std::max(0.0, (x - a) / (b - a)));
    return t * t * (3 - 2 * t);
}

// Writes straight white-with-alpha pixels (premultiplied for cairo).
void putGrey(unsigned char* row, int x, double value, double alpha) {
    const double a = std::min(1.0, std::max(0.0, alpha));
    const double v = std::min(1.0, std::max(0.0, value)) * a;
    uint32_t px = (static_cast<uint32_t>(a * 255 + 0.5) << 24) | (static_cast<uint32_t>(v * 255 + 0.5) << 16) |
                  (static_cast<uint32_t>(v * 255 + 0.5) << 8) | static_cast<uint32_t>(v * 255 + 0.5);
    std::memcpy(row + 4 * x, &px, 4);
}

// Gas layers: seamless clouds in white and grey with alpha; the game tints
// each with a random colour and turns it about the screen centre. Layer 1
// is broad and soft, layer 2 made of thinner filaments.
void paintGas(cairo_t* cr, int w, int h, int layer) {
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    PeriodicNoise base(4, layer == 1 ? 1101 : 2202);
    PeriodicNoise detail(16, layer == 1 ? 1303 : 2404);
    PeriodicNoise warp(4, layer == 1 ? 1505 : 2606);
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + y * stride;
        const double v = static_cast<double>(y) / h;
        for (int x = 0; x < w; ++x) {
            const double u = static_cast<double>(x) / w;
            // Domain warp gives the clouds their swirls; the offsets are
            // periodic too, so the edges still meet.
            const double wu = (warp.fbm(u, v, 3) - 0.5) * 0.35;
            const double wv = (warp.fbm(u + 0.37, v + 0.61, 3) - 0.5) * 0.35;
            double uu = u + wu, vv = v + wv;
            uu -= std::floor(uu);
            vv -= std::floor(vv);
            double alpha, value;
            if (layer == 1) {
                const double n = base.fbm(uu, vv, 6, 0.55);
                alpha = smoothstep(0.38, 0.78, n) * 0.85;
                value = 0.65 + 0.35 * detail.fbm(uu, vv, 3);
            } else {
                const double n = base.fbm(uu, vv, 6, 0.6);
                const double ridge = 1.0 - std::fabs(2 * n - 1);
                alpha = smoothstep(0.72, 0.97, ridge) * 0.8 * smoothstep(0.3, 0.7, detail.fbm(uu, vv, 4));
                value = 0.8 + 0.2 * ridge;
            }
            putGrey(row, x, value, alpha);
        }
    }
    cairo_surface_mark_dirty(target);
}

// Stars on a seamless square: each star is drawn again across the edges it
// is close to. Layer 1 is a dense field of faint stars, layer 2 fewer and
// brighter ones, some with flares and faint colour.
void paintStars(cairo_t* cr, int w, int h, int layer) {
    Rng rng(layer == 1 ? 5151 : 6262);
    const int count = layer == 1 ? 9000 : 1400;
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h);
        const double m = rng.uniform();
        double r, bright;
        if (layer == 1) {
            r = 0.6 + 1.0 * m * m;
            bright = 0.25 + 0.6 * m;
        } else {
            r = 0.9 + 2.4 * m * m * m;
            bright = 0.5 + 0.5 * m;
        }
        const double hue = rng.uniform();
        // clang-format off
        Rgba colour = hue < 0.15   ? Rgba{1.0, 0.85, 0.7, bright}
                      : hue < 0.3  ? Rgba{0.75, 0.85, 1.0, bright}
                                   : Rgba{1, 1, 1, bright};
        // clang-format on
        const bool flare = layer == 2 && m > 0.93;
        const double reach = flare ? 14 : r * 3;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const double px = x + dx * w, py = y + dy * h;
                if (px < -reach || px > w + reach || py < -reach || py > h + reach)
                    continue;
                radialGlow(cr, px, py, r * 2.5, colour.withAlpha(bright * 0.5));
                radialGlow(cr, px, py, r, colour.mix(kWhite, 0.5), 0.3);
                if (flare) {
                    cairo_set_line_width(cr, 1);
                    cairo_pattern_t* g = cairo_pattern_create_radial(px, py, 0, px, py, 14);
                    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.8);
                    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
                    cairo_set_source(cr, g);
                    cairo_move_to(cr, px - 14, py);
                    cairo_line_to(cr, px + 14, py);
                    cairo_move_to(cr, px, py - 14);
                    cairo_line_to(cr, px, py + 14);
                    cairo_stroke(cr);
                    cairo_pattern_destroy(g);
                }
            }
    }
}

// Star-map points: regular points are blue-white stars, possible exits gold
// diamonds (the large one is the revealed exit), the open shop a green ring.
void paintPoint(cairo_t* cr, int w, const Rgba& colour, double core) {
    const double c = w / 2.0;
    radialGlow(cr, c, c, c - 0.5, colour.withAlpha(0.55));
    radialGlow(cr, c, c, core, colour.mix(kWhite, 0.7), 0.45);
}

void paintDiamond(cairo_t* cr, int w, const Rgba& colour, bool solid) {
    const double c = w / 2.0, r = w * 0.34;
    radialGlow(cr, c, c, c - 0.5, colour.withAlpha(solid ? 0.7 : 0.35));
    polygonPath(cr, {{c, c - r}, {c + r, c}, {c, c + r}, {c - r, c}});
    if (solid) {
        setColour(cr, colour.mix(kWhite, 0.5));
        cairo_fill_preserve(cr);
    }
    glowStroke(cr, colour.mix(kWhite, 0.3), solid ? 1.5 : 2, 5, 0.5);
    cairo_new_path(cr);
    if (!solid)
        radialGlow(cr, c, c, 3, colour.mix(kWhite, 0.6));
}

void paintShopPoint(cairo_t* cr, int w) {
    const double c = w / 2.0;
    const Rgba green = {0.45, 1.0, 0.55, 1};
    radialGlow(cr, c, c, c - 0.5, green.withAlpha(0.5));
    cairo_new_path(cr);
    cairo_arc(cr, c, c, c * 0.5, 0, 2 * M_PI);
    glowStroke(cr, green.mix(kWhite, 0.3), 2.5, 6, 0.5);
    cairo_new_path(cr);
    radialGlow(cr, c, c, c * 0.28, Rgba{1.0, 0.9, 0.4, 1}, 0.4);
}

void paintConnection(cairo_t* cr, int w, int h, bool thick) {
    // Stretched along x to the distance between two points; the first and
    // last rows stay clear so the wrap-around filter adds nothing.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 1, 0, h - 1);
    const double a = thick ? 0.95 : 0.55;
    cairo_pattern_add_color_stop_rgba(g, 0, 0.45, 0.7, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, thick ? 0.85 : 0.6, thick ? 0.95 : 0.8, 1, a);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.45, 0.7, 1, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 1, w, h - 2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The arrow of the mouse cursor with its tip on the top-left pixel, the hot
// spot of every cursor.
std::vector<Pt> arrowShape(double h) {
    const double s = h / 24.0;
    std::vector<Pt> p = {{0.5, 0.5}, {0.5, 19}, {5, 15}, {8.2, 22.5}, {11.2, 21.2}, {8.2, 14}, {14.5, 14}};
    for (Pt& q : p)
        q = {q.x * s, q.y * s};
    p[0] = {0.5, 0.5};
    return p;
}

void cursorFill(cairo_t* cr, int h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.72, 0.85, 1, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, std::max(1.0, h / 24.0));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_source_rgba(cr, 0.02, 0.05, 0.12, 1);
    cairo_stroke(cr);
}

void paintCursor(cairo_t* cr, int, int h) {
    polygonPath(cr, arrowShape(h));
    cursorFill(cr, h);
}

// Tutorial mouse: the cursor's tip at the picture's top-left corner (the
// hint position) and a mouse below and right of it; the button pictures
// light one button at the same place.
void mouseBody(cairo_t* cr) { roundedRect(cr, 26, 28, 50, 80, 24); }

void paintTutorialMouse(cairo_t* cr, int, int) {
    polygonPath(cr, arrowShape(24));
    cursorFill(cr, 24);
    mouseBody(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(26, 0, 76, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.88, 0.94, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.6, 0.7, 0.95);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.05, 0.08, 0.14, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 51, 30);
    cairo_line_to(cr, 51, 62);
    cairo_move_to(cr, 28, 62);
    cairo_line_to(cr, 74, 62);
    cairo_stroke(cr);
}

void paintTutorialButton(cairo_t* cr, bool left) {
    cairo_save(cr);
    mouseBody(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, left ? 26 : 52, 28, 25, 33);
    cairo_set_source_rgba(cr, 0.35, 1.0, 0.5, 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
    radialGlow(cr, left ? 40 : 62, 46, 18, Rgba{0.45, 1.0, 0.6, 0.45});
}

void keyCap(cairo_t* cr) { roundedRect(cr, 5, 5, 46, 46, 8); }

void paintKey(cairo_t* cr, int part, int k) {
    if (part == 0) {  // underlay: the dark key
        roundedRect(cr, 3, 7, 50, 47, 9);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
        cairo_fill(cr);
        keyCap(cr);
        cairo_set_source_rgba(cr, 0.08, 0.12, 0.2, 0.95);
        cairo_fill(cr);
    } else if (part == 1) {  // fill: lights up when the key is to be pressed
        radialGlow(cr, 28, 28, 27, Rgba{0.45, 0.8, 1.0, 0.6});
        keyCap(cr);
        cairo_set_source_rgba(cr, 0.45, 0.78, 1.0, 0.95);
        cairo_fill(cr);
    } else {  // outline with the key's digit
        keyCap(cr);
        glowStroke(cr, Rgba{0.75, 0.9, 1.0, 1}, 2, 5, 0.4);
        cairo_new_path(cr);
        selectFont(cr, FontStyle::Bold, 30);
        drawTextCentred(cr, std::to_string(k), 28, 39, kWhite);
    }
}

}  // namespace

void addSpacePainters(PainterTable& t) {
    t["Background Gas 1.png"] = [](cairo_t* cr, int w, int h) { paintGas(cr, w, h, 1); };
    t["Background Gas 2.png"] = [](cairo_t* cr, int w, int h) { paintGas(cr, w, h, 2); };
    t["Background Stars 1.png"] = [](cairo_t* cr, int w, int h) { paintStars(cr, w, h, 1); };
    t["Background Stars 2.png"] = [](cairo_t* cr, int w, int h) { paintStars(cr, w, h, 2); };

    const Rgba starBlue = {0.6, 0.8, 1.0, 1}, gold = {1.0, 0.75, 0.25, 1};
    t["Star Map Point Regular Small.png"] = [starBlue](cairo_t* cr, int w, int) { paintPoint(cr, w, starBlue, 6.5); };
    t["Star Map Point Regular Large.png"] = [starBlue](cairo_t* cr, int w, int) { paintPoint(cr, w, starBlue, 11); };
    t["Star Map Point Possible Exit Small.png"] = [gold](cairo_t* cr, int w, int) { paintDiamond(cr, w, gold, false); };
    t["Star Map Point Possible Exit Large.png"] = [gold](cairo_t* cr, int w, int) { paintDiamond(cr, w, gold, true); };
    t["Star Map Point Shop.png"] = [](cairo_t* cr, int w, int) { paintShopPoint(cr, w); };
    t["Star Map Connection Line Thin.png"] = [](cairo_t* cr, int w, int h) { paintConnection(cr, w, h, false); };
    t["Star Map Connection Line Thick.png"] = [](cairo_t* cr, int w, int h) { paintConnection(cr, w, h, true); };

    for (int i = 1; i <= 3; ++i)
        t["Mouse Cursor Size " + std::to_string(i) + ".png"] = paintCursor;

    t["Tutorial Mouse and Cursor.png"] = paintTutorialMouse;
    t["Tutorial Mouse Left Button.png"] = [](cairo_t* cr, int, int) { paintTutorialButton(cr, true); };
    t["Tutorial Mouse Right Button.png"] = [](cairo_t* cr, int, int) { paintTutorialButton(cr, false); };
    for (int k = 1; k <= 3; ++k) {
        const std::string base = "Tutorial Keyboard Button " + std::to_string(k);
        t[base + " Underlay.png"] = [k](cairo_t* cr, int, int) { paintKey(cr, 0, k); };
        t[base + " Fill.png"] = [k](cairo_t* cr, int, int) { paintKey(cr, 1, k); };
        t[base + " Outline.png"] = [k](cairo_t* cr, int, int) { paintKey(cr, 2, k); };
    }

    t["White Pixel.png"] = [](cairo_t* cr, int, int) {
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_paint(cr);
    };
}
