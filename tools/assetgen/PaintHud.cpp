// HUD pictures: sliced panel frames, buttons, labels, check boxes, sliders
// and the top strip. Every frame is a dark translucent plate with a thin
// glowing edge in its scheme colour (red, green or blue).
//
// Sliced frames are stretched and tiled by the game along fixed cuts, so each
// painter keeps its decoration inside the pieces that are drawn at their own
// size and leaves the stretched columns uniform along x and the repeated
// rows uniform along y.

#include "assetgen/Draw.h"

#include <cmath>
#include <string>

namespace {

// Converts a hit-shape point (origin top-left, y up, negative downwards) to
// picture pixels with the shape's margin around it.
std::vector<Pt> shapeOutline(const std::vector<Pt>& shapePoints, double margin) {
    std::vector<Pt> out;
    out.reserve(shapePoints.size());
    for (const Pt& p : shapePoints)
        out.push_back({p.x + margin, -p.y + margin});
    return out;
}

struct ButtonLook {
    int scheme;
    bool hilighted;
};

// Fills and edges a widget outline. Hilighted widgets get a tinted fill and a
// brighter, wider glow.
void paintPlate(cairo_t* cr, const std::vector<Pt>& outline, const ButtonLook& look, double height) {
    const Rgba edge = schemeEdge(look.scheme);
    const Rgba fill = schemeFill(look.scheme);
    polygonPath(cr, outline);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, height);
    if (look.hilighted) {
        cairo_pattern_add_color_stop_rgba(g, 0, edge.r * 0.55, edge.g * 0.55, edge.b * 0.55, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0.55, edge.r * 0.30, edge.g * 0.30, edge.b * 0.30, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, edge.r * 0.42, edge.g * 0.42, edge.b * 0.42, 0.88);
    } else {
        cairo_pattern_add_color_stop_rgba(g, 0, fill.r + 0.05, fill.g + 0.07, fill.b + 0.10, 0.82);
        cairo_pattern_add_color_stop_rgba(g, 0.55, fill.r, fill.g, fill.b, 0.78);
        cairo_pattern_add_color_stop_rgba(g, 1, fill.r + 0.03, fill.g + 0.04, fill.b + 0.07, 0.82);
    }
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    if (look.hilighted)
        glowStroke(cr, edge.mix(kWhite, 0.35), 1.6, 13, 0.55);
    else
        glowStroke(cr, edge.withAlpha(0.85), 1.2, 9, 0.30);
    cairo_new_path(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& c, double w) {
    cairo_save(cr);
    cairo_set_line_width(cr, w);
    setColour(cr, c);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The large and short buttons share one outline: a square symbol box on the
// left (shape x 0..79) and a caption bar to the right whose lower edge steps
// in, as the hit shape's segments describe.
std::vector<Pt> largeButtonShape(double width, double stepOuter, double stepInner) {
    return {{28, 0},          {79, 0},   {79, -3},  {width, -3}, {width, -41}, {stepOuter, -41},
            {stepInner, -58}, {76, -58}, {64, -65}, {0, -65},    {0, -17}};
}

void paintLargeButton(cairo_t* cr, double width, double stepOuter, double stepInner, const ButtonLook& look) {
    const double m = 9;
    paintPlate(cr, shapeOutline(largeButtonShape(width, stepOuter, stepInner), m), look, 83);
    const Rgba edge = schemeEdge(look.scheme);
    // Divider between the symbol box and the caption bar.
    line(cr, 79 + m + 0.5, 3 + m + 3, 79 + m + 0.5, 58 + m - 3, edge.withAlpha(look.hilighted ? 0.8 : 0.45), 1);
    // A bright tick on the caption bar's top edge.
    line(cr, 92 + m, 3 + m + 3.5, 132 + m, 3 + m + 3.5, edge.withAlpha(look.hilighted ? 0.9 : 0.55), 2);
}

void paintSmallButton(cairo_t* cr, const ButtonLook& look) {
    const double m = 7;
    // clang-format off
    const std::vector<Pt> shape = {{21, 0},   {56, 0},  {56, -3},  {254, -3}, {254, -30}, {220, -30},
                                   {208, -42}, {53, -42}, {45, -47}, {0, -47},  {0, -13}};
    // clang-format on
    paintPlate(cr, shapeOutline(shape, m), look, 61);
    const Rgba edge = schemeEdge(look.scheme);
    line(cr, 56 + m + 0.5, 3 + m + 3, 56 + m + 0.5, 42 + m - 3, edge.withAlpha(look.hilighted ? 0.8 : 0.45), 1);
    line(cr, 66 + m, 3 + m + 3.5, 96 + m, 3 + m + 3.5, edge.withAlpha(look.hilighted ? 0.9 : 0.55), 2);
}

void paintMapSelectButton(cairo_t* cr, const ButtonLook& look) {
    const double m = 9;
    const std::vector<Pt> shape = {{28, 0}, {283, 0}, {283, -165}, {267, -173}, {0, -173}, {0, -17}};
    paintPlate(cr, shapeOutline(shape, m), look, 191);
    // Corner brackets frame the map preview drawn inside the button.
    const Rgba edge = schemeEdge(look.scheme).withAlpha(look.hilighted ? 0.9 : 0.5);
    line(cr, m + 260, m + 8, m + 276, m + 8, edge, 2);
    line(cr, m + 276, m + 8, m + 276, m + 24, edge, 2);
    line(cr, m + 8, m + 150, m + 8, m + 166, edge, 2);
    line(cr, m + 8, m + 166, m + 24, m + 166, edge, 2);
}

void paintPageButton(cairo_t* cr, const ButtonLook& look) {
    const double m = 9;
    const std::vector<Pt> shape = {{28, 0}, {79, 0}, {79, -57}, {64, -65}, {0, -65}, {0, -17}};
    paintPlate(cr, shapeOutline(shape, m), look, 83);
}

// Labels are quieter than buttons: the same plate, a thinner edge, and
// dividers between the icon, the text and the value fields.
void paintLabelPlate(cairo_t* cr, int w, int h, int scheme, bool hilighted, std::vector<double> dividers) {
    const double m = 9, c = 12;
    const double x0 = m, y0 = m, x1 = w - m, y1 = h - m;
    std::vector<Pt> outline = {{x0 + c, y0}, {x1, y0}, {x1, y1 - c}, {x1 - c, y1}, {x0, y1}, {x0, y0 + c}};
    const Rgba edge = schemeEdge(scheme);
    polygonPath(cr, outline);
    const Rgba fill = schemeFill(scheme);
    if (hilighted)
        setColour(cr, Rgba{edge.r * 0.35, edge.g * 0.35, edge.b * 0.35, 0.85});
    else
        setColour(cr, fill.withAlpha(0.72));
    cairo_fill_preserve(cr);
    glowStroke(cr, edge.withAlpha(hilighted ? 0.95 : 0.6), 1.0, hilighted ? 11 : 7, hilighted ? 0.5 : 0.25);
    cairo_new_path(cr);
    for (double x : dividers)
        line(cr, x + 0.5, y0 + 6, x + 0.5, y1 - 6, edge.withAlpha(0.4), 1);
}

// Sliced frame of a HUD panel. `header` is the y of the line under the
// title (0 for none); `chamfer` cuts the top-left and bottom-right corners.
struct FrameStyle {
    int scheme = 2;
    double header = 0;
    double chamfer = 26;
    double inset = 6;
    double accent = 22;     // length of the bright corner brackets
    double fillAlpha = -1;  // the face's opacity; below 0 the scheme's own
};

void paintFrame(cairo_t* cr, int w, int h, const FrameStyle& s) {
    const double i = s.inset, c = s.chamfer;
    const double x0 = i, y0 = i, x1 = w - i, y1 = h - i;
    const Rgba edge = schemeEdge(s.scheme);
    const Rgba fill = s.fillAlpha < 0 ? schemeFill(s.scheme) : schemeFill(s.scheme).withAlpha(s.fillAlpha);
    std::vector<Pt> outline = {{x0 + c, y0}, {x1, y0}, {x1, y1 - c}, {x1 - c, y1}, {x0, y1}, {x0, y0 + c}};
    polygonPath(cr, outline);
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    glowStroke(cr, edge.withAlpha(0.9), 1.4, 11, 0.35);
    cairo_new_path(cr);

    // A fainter inner rule, five pixels inside the edge.
    const double d = 5;
    const double k = c * 0.41;  // chamfer offset for a parallel line
    std::vector<Pt> inner = {{x0 + c + k - d * 0.4, y0 + d}, {x1 - d, y0 + d}, {x1 - d, y1 - c - k + d * 0.4},
                             {x1 - c - k + d * 0.4, y1 - d}, {x0 + d, y1 - d}, {x0 + d, y0 + c + k - d * 0.4}};
    polygonPath(cr, inner);
    cairo_set_line_width(cr, 1);
    setColour(cr, edge.withAlpha(0.22));
    cairo_stroke(cr);

    if (s.header > 0) {
        // The title band is a shade lighter than the body, above its rule.
        cairo_save(cr);
        polygonPath(cr, {{x0 + c, y0}, {x1, y0}, {x1, s.header}, {x0, s.header}, {x0, y0 + c}});
        cairo_clip(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, s.header);
        cairo_pattern_add_color_stop_rgba(g, 0, edge.r, edge.g, edge.b, 0.10);
        cairo_pattern_add_color_stop_rgba(g, 1, edge.r, edge.g, edge.b, 0.03);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        line(cr, x0 + 10, s.header + 0.5, x1 - 10, s.header + 0.5, edge.withAlpha(0.55), 1);
    }

    // Bright brackets at the two square corners and along the chamfers.
    const double a = s.accent;
    const Rgba bright = edge.mix(kWhite, 0.4);
    cairo_save(cr);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, bright);
    cairo_move_to(cr, x1 - a, y0 + 1.5);
    cairo_line_to(cr, x1 - 1.5, y0 + 1.5);
    cairo_line_to(cr, x1 - 1.5, y0 + a);
    cairo_stroke(cr);
    cairo_move_to(cr, x0 + 1.5, y1 - a);
    cairo_line_to(cr, x0 + 1.5, y1 - 1.5);
    cairo_line_to(cr, x0 + a, y1 - 1.5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x0 + 2, y0 + c);
    cairo_line_to(cr, x0 + c, y0 + 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x1 - c, y1 - 2);
    cairo_line_to(cr, x1 - 2, y1 - c);
    cairo_stroke(cr);
    cairo_restore(cr);
}

Painter frame(FrameStyle s) {
    return [s](cairo_t* cr, int w, int h) { paintFrame(cr, w, h, s); };
}

// The top strip spans the screen: its 418 columns are cut at 20, 40, 280,
// 300, 378 and 398, the spans between 20-40, 280-300 and 378-398 stretch.
// The piece 300..378 lands between the guide button and the difficulty
// label, where the bottom edge dips in a notch; 40..280 lies under the guide
// button and stays plain.
void paintTopStrip(cairo_t* cr, int w, int) {
    const Rgba edge = schemeEdge(2);
    const double bottom = 62;
    std::vector<Pt> outline = {{0, 0},
                               {static_cast<double>(w), 0},
                               {static_cast<double>(w), bottom},
                               {372, bottom},
                               {362, bottom + 6},
                               {316, bottom + 6},
                               {306, bottom},
                               {0, bottom}};
    polygonPath(cr, outline);
    setColour(cr, Rgba{0.02, 0.045, 0.09, 0.82});
    cairo_fill(cr);
    // Glowing lower edge, open at the screen's sides.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, bottom);
    cairo_line_to(cr, 306, bottom);
    cairo_line_to(cr, 316, bottom + 6);
    cairo_line_to(cr, 362, bottom + 6);
    cairo_line_to(cr, 372, bottom);
    cairo_line_to(cr, w, bottom);
    glowStroke(cr, edge.withAlpha(0.9), 1.4, 10, 0.4);
    cairo_new_path(cr);
    line(cr, 0, bottom - 4.5, w, bottom - 4.5, edge.withAlpha(0.18), 1);
    // Notch accent.
    line(cr, 322, bottom + 2.5, 356, bottom + 2.5, edge.mix(kWhite, 0.5), 2);
    // End caps at the screen's edges.
    line(cr, 3, 10, 3, bottom - 10, edge.withAlpha(0.5), 2);
    line(cr, w - 3, 10, w - 3, bottom - 10, edge.withAlpha(0.5), 2);
}

void paintSliderBackground(cairo_t* cr, bool hilighted) {
    const double m = 9;
    const std::vector<Pt> shape = {{7, 0}, {329, 0}, {329, -20}, {322, -27}, {0, -27}, {0, -7}};
    paintPlate(cr, shapeOutline(shape, m), {2, hilighted}, 45);
    // The groove the fill runs in (x 19..326, y 12..33).
    roundedRect(cr, 18.5, 14.5, 309, 16, 3);
    setColour(cr, Rgba{0, 0, 0, 0.45});
    cairo_fill(cr);
}

void paintSliderFill(cairo_t* cr, int w, int h, bool hilighted) {
    // The fill is scaled along x with the value, so it is a plain bar.
    const Rgba edge = schemeEdge(2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    const double k = hilighted ? 1.0 : 0.75;
    cairo_pattern_add_color_stop_rgba(g, 0.15, edge.r * k, edge.g * k, edge.b * k, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.35, edge.r * k, edge.g * k, edge.b * k, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.9 * k + 0.1, 0.95 * k + 0.05, 1.0, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.65, edge.r * k, edge.g * k, edge.b * k, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 0.85, edge.r * k, edge.g * k, edge.b * k, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void paintSliderPull(cairo_t* cr, int w, int h, bool hilighted) {
    const Rgba edge = schemeEdge(2);
    roundedRect(cr, 2, 2, w - 4, h - 4, 3);
    setColour(cr, hilighted ? edge.mix(kWhite, 0.6) : edge.mix(Rgba{0.1, 0.2, 0.35, 1}, 0.35));
    cairo_fill_preserve(cr);
    setColour(cr, kWhite.withAlpha(hilighted ? 1.0 : 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = -1; i <= 1; ++i)
        line(cr, 5, h / 2.0 + i * 5, w - 5, h / 2.0 + i * 5, Rgba{0, 0, 0, 0.45}, 1.2);
}

void paintCheckbox(cairo_t* cr, bool hilighted) {
    const double m = 9;
    paintPlate(cr, {{m + 5, m}, {m + 25, m}, {m + 25, m + 25}, {m, m + 25}, {m, m + 5}}, {2, hilighted}, 43);
}

void paintCheckCentre(cairo_t* cr, int, int) {
    const Rgba edge = schemeEdge(2);
    radialGlow(cr, 21.5, 21.5, 16, edge.mix(kWhite, 0.3).withAlpha(0.5));
    polygonPath(cr, {{14.5, 14.5}, {28.5, 14.5}, {28.5, 28.5}, {14.5, 28.5}});
    setColour(cr, edge.mix(kWhite, 0.55));
    cairo_fill(cr);
}

// Popups lie over the star map's lines and points: their face hides what is behind it.
void paintPopup(cairo_t* cr, int w, int h, double header) {
    FrameStyle s;
    s.fillAlpha = 0.96;
    s.header = header;
    s.chamfer = 18;
    s.inset = 5;
    s.accent = 16;
    paintFrame(cr, w, h, s);
}

}  // namespace

void addHudPainters(PainterTable& t) {
    // Panels. The generic frames keep their decoration in the 322-column left
    // piece and the 145-column right piece and in the 129 (or 130) top rows
    // and 81 (82) bottom rows; the title rule sits under the 64-pixel title
    // icon drawn from y 24.
    FrameStyle generic;
    generic.header = 95;
    t["Image Hud Generic Blue.png"] = frame(generic);
    t["Image Hud Generic Short Button Blue With Page Buttons.png"] = frame(generic);
    for (int scheme = 0; scheme < 3; ++scheme) {
        FrameStyle v2 = generic;
        v2.scheme = scheme;
        const char* name[] = {"Red", "Green", "Blue"};
        t[std::string("Image Hud Generic v2 ") + name[scheme] + ".png"] = frame(v2);
    }
    // The small frame's fixed pieces are 28 columns and 30 rows: a small
    // chamfer and short brackets keep out of its stretched middle.
    FrameStyle small;
    small.chamfer = 14;
    small.inset = 4;
    small.accent = 14;
    t["Image Hud Loading.png"] = frame(small);
    // Guide and map select: the right piece is only 40 columns (453..493),
    // so the brackets stay within 30 pixels of the corner.
    FrameStyle wide = generic;
    wide.header = 100;
    wide.accent = 22;
    wide.chamfer = 20;
    t["Image Hud Help.png"] = frame(wide);
    FrameStyle mapSelect = wide;
    mapSelect.header = 94;
    t["Image Hud Map Select - With Page Buttons.png"] = frame(mapSelect);
    FrameStyle newGame = generic;
    newGame.header = 94;
    t["Image Hud New Game Blue.png"] = frame(newGame);
    // Two-button frames: fixed pieces 0..165 and 384..514, top rows 0..126.
    FrameStyle twoButtons = generic;
    twoButtons.header = 93;
    t["Image Hud With 2 Buttons and Text.png"] = frame(twoButtons);
    t["Image Hud With 2 Buttons Only.png"] = frame(twoButtons);
    t["Image Hud Top.png"] = paintTopStrip;
    // Cards on the star map: a rule under the symbol row (y -14..-46).
    t["Image Hud Star Map Popup.png"] = [](cairo_t* cr, int w, int h) { paintPopup(cr, w, h, 50); };
    t["Image Hud Star Map Popup Shop.png"] = [](cairo_t* cr, int w, int h) { paintPopup(cr, w, h, 50); };

    // Buttons.
    for (bool hi : {true, false}) {
        const std::string state = hi ? "Hilighted" : "Not Hilighted";
        t["Button Large Long " + state + " Blue.png"] = [hi](cairo_t* cr, int, int) {
            paintLargeButton(cr, 448, 399, 383, {2, hi});
        };
        const char* schemeNames[] = {"Red", "Green", "Blue"};
        for (int scheme = 0; scheme < 3; ++scheme)
            t["Button Large Short " + state + " " + schemeNames[scheme] + ".png"] = [hi, scheme](cairo_t* cr, int,
                                                                                                 int) {
                paintLargeButton(cr, 283, 234, 218, {scheme, hi});
            };
        t["Button Map Select " + state + ".png"] = [hi](cairo_t* cr, int, int) { paintMapSelectButton(cr, {2, hi}); };
        t["Button Page Select " + state + ".png"] = [hi](cairo_t* cr, int, int) { paintPageButton(cr, {2, hi}); };
        t["Button Small " + state + ".png"] = [hi](cairo_t* cr, int, int) { paintSmallButton(cr, {2, hi}); };
        t["Checkbox " + state + " Blue.png"] = [hi](cairo_t* cr, int, int) { paintCheckbox(cr, hi); };
        t["Slider Background " + state + ".png"] = [hi](cairo_t* cr, int, int) { paintSliderBackground(cr, hi); };
        t["Slider Fill " + state + ".png"] = [hi](cairo_t* cr, int w, int h) { paintSliderFill(cr, w, h, hi); };
        t["Slider Pull " + state + ".png"] = [hi](cairo_t* cr, int w, int h) { paintSliderPull(cr, w, h, hi); };
        t["Label Large Medium " + state + " Blue.png"] = [hi](cairo_t* cr, int w, int h) {
            paintLabelPlate(cr, w, h, 2, hi, {});
        };
    }
    t["Checkbox Center.png"] = paintCheckCentre;

    // Labels: dividers after the icon (icons end at x 80 or 50) and before
    // the value field of style 2 (fields start at 380 and 231).
    const char* suffix[] = {" Red", " Green", ""};
    for (int scheme = 0; scheme < 3; ++scheme) {
        t[std::string("Label Large Long Not Hilighted") + suffix[scheme] + ".png"] =
            [scheme](cairo_t* cr, int w, int h) { paintLabelPlate(cr, w, h, scheme, false, {83}); };
        t[std::string("Label Large Long Style 2 Not Hilighted") + suffix[scheme] + ".png"] = [scheme](cairo_t* cr,
                                                                                                      int w, int h) {
            paintLabelPlate(cr, w, h, scheme, false, {83, 377});
        };
    }
    t["Label Small Not Hilighted.png"] = [](cairo_t* cr, int w, int h) { paintLabelPlate(cr, w, h, 2, false, {52}); };
    t["Label Small Style 2 Not Hilighted.png"] = [](cairo_t* cr, int w, int h) {
        paintLabelPlate(cr, w, h, 2, false, {52, 229});
    };
    // The map label: preview above, the map's name in a strip from y 262.
    t["Label Large Map Not Hilighted.png"] = [](cairo_t* cr, int w, int h) {
        paintLabelPlate(cr, w, h, 2, false, {});
        const Rgba edge = schemeEdge(2);
        line(cr, 20, 261.5, w - 20, 261.5, edge.withAlpha(0.45), 1);
        cairo_rectangle(cr, 10, 262, w - 20, h - 272 - 2);
        setColour(cr, edge.withAlpha(0.06));
        cairo_fill(cr);
    };
}
