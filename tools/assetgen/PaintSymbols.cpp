// Symbols and icons. The game tints them with the widget's scheme colour (or
// flashes them grey), so they are drawn in white with alpha: shapes in a
// 100 x 100 design square, fitted into the picture, with a faint halo.

#include "assetgen/Draw.h"
#include "assets/AssetManifest.h"

#include <cmath>
#include <string>

namespace {

using Icon = std::function<void(cairo_t*)>;

// Design-space helpers; all draw in opaque white.
void white(cairo_t* cr, double a = 1.0) { cairo_set_source_rgba(cr, 1, 1, 1, a); }

// Strokes whatever path the caller has built and, as cairo_stroke does, empties it afterwards, so
// the next shape starts clean. The round caps and joins stay set on the context. The caps add w /
// 2 beyond each open end, which the coordinates in the icon table have to allow for.
void strokeW(cairo_t* cr, double w) {
    white(cr);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Builds its line with move_to and no cairo_new_path, so any path still pending would be stroked
// along with it. With the round caps, a line from y = 4 to y = 32 at width 8 covers y = 0 to 36.
void seg(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    strokeW(cr, w);
}

// cairo_arc draws a connecting line from the current point to the start of the arc, so the path is
// emptied first.
void disc(cairo_t* cr, double x, double y, double r, double a = 1.0) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    white(cr, a);
    cairo_fill(cr);
}

// A centred disc with a minus sign cut out of it (x, y, w, h of the bar).
void discWithMinus(cairo_t* cr, double r, double x, double y, double w, double h) {
    // CLEAR erases to full transparency instead of painting a colour, so the hole stays a hole
    // after tinting. This relies on paintIcon giving each icon its own layer; on a shared surface
    // it would also wipe what lies beneath. The operator must go back to OVER, or later shapes on
    // the layer would erase as well.
    disc(cr, 50, 50, r);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// r is the middle of the band, not its outer edge: r = 42 with w = 7 covers radii 38.5 to 45.5.
void ring(cairo_t* cr, double x, double y, double r, double w) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    strokeW(cr, w);
}

void fillPoly(cairo_t* cr, const std::vector<Pt>& p, double a = 1.0) {
    polygonPath(cr, p);
    white(cr, a);
    cairo_fill(cr);
}

void strokePoly(cairo_t* cr, const std::vector<Pt>& p, double w) {
    polygonPath(cr, p);
    strokeW(cr, w);
}

// The vertical position is the text baseline, so a glyph meant to look centred needs a value well
// below the middle, such as 70 for a 56-unit question mark.
void glyph(cairo_t* cr, const std::string& text, double cx, double baseline, double px) {
    selectFont(cr, FontStyle::Bold, px);
    drawTextCentred(cr, text, cx, baseline, kWhite);
}

// Small badge in the lower right: a plus or minus.
void badge(cairo_t* cr, bool plus) {
    // The disc covers x 58 to 98 and y 54 to 94, and joins the main shape without an outline
    // because both are opaque white. Only the cut-out sign sets it apart.
    disc(cr, 78, 74, 20);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 66, 71, 24, 6);
    if (plus)
        cairo_rectangle(cr, 75, 62, 6, 24);
    // Both bars are cleared in one fill. They overlap in the middle, but both rectangles wind the
    // same way, so cairo's default winding rule clears the whole plus, centre included.
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Scales the outline about the design centre (50, 50) and moves that centre to (cx, cy). With s =
// 0.82 at (40, 44), the nose at (50, 4) lands on (40, 6.28), leaving the lower right for the
// badge.
void shipSilhouette(cairo_t* cr, double cx, double cy, double s) {
    // A fighter seen from above, nose up.
    std::vector<Pt> p;
    for (Pt q : std::vector<Pt>{
             {50, 4}, {60, 40}, {92, 68}, {92, 82}, {60, 72}, {56, 90}, {44, 90}, {40, 72}, {8, 82}, {8, 68}, {40, 40}})
        p.push_back({cx + (q.x - 50) * s, cy + (q.y - 50) * s});
    fillPoly(cr, p);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
    // A coin with a rim and a four-pointed star struck in its face.
    disc(cr, cx, cy, r);
    // From here on the shapes are cut out of the disc. The groove is centred on 0.78 r and 0.1 r
    // wide, so a coin of radius 40 loses the band from 29.2 to 33.2 and keeps a solid rim outside
    // it.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
    std::vector<Pt> star;
    // Points lie 45 degrees apart, starting straight up, and alternate between the long and the
    // short radius. Even indices therefore give the tips at top, right, bottom and left, and odd
    // ones the notches between them.
    for (int i = 0; i < 8; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 4, rr = (i % 2 == 0) ? r * 0.55 : r * 0.18;
        star.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    polygonPath(cr, star);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// The upper curve peaks at y = 26, since (50 + 3 * 18 + 3 * 18 + 50) / 8 = 26. Half the stroke
// takes it to 30, and the pupil starts at 35, so a gap of 5 keeps the two apart. A larger pupil or
// thicker line would close it.
void eye(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 50);
    cairo_curve_to(cr, 30, 18, 70, 18, 92, 50);
    cairo_curve_to(cr, 70, 82, 30, 82, 8, 50);
    cairo_close_path(cr);
    strokeW(cr, 8);
    disc(cr, 50, 50, 15);
}

void gear(cairo_t* cr) {
    cairo_new_path(cr);
    const int teeth = 8;
    // The circle is split into 16 sectors of 22.5 degrees, with teeth at radius 44 on even indices
    // and gaps at 33 on odd ones.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const double r = (i % 2 == 0) ? 44 : 33;
        // The sign flip narrows each tooth by 0.12 radians per side and widens each gap by the
        // same amount. A tooth thus ends at the very angle where the next gap begins, which makes
        // the flanks radial. Changing only one of the two values would slant them.
        const double pad = (i % 2 == 0) ? 0.12 : -0.12;
        if (i == 0)
            cairo_move_to(cr, 50 + r * std::cos(a0 + pad), 50 + r * std::sin(a0 + pad));
        cairo_line_to(cr, 50 + r * std::cos(a0 + pad), 50 + r * std::sin(a0 + pad));
        cairo_line_to(cr, 50 + r * std::cos(a1 - pad), 50 + r * std::sin(a1 - pad));
    }
    cairo_close_path(cr);
    // Without a new sub-path, cairo_arc_negative would draw a line from the outline to the hub.
    // The hub runs against the direction of the outline, so the windings cancel and the winding
    // rule leaves a hole.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 50, 50, 14, 2 * M_PI, 0);
    white(cr);
    cairo_fill(cr);
}

void questionMark(cairo_t* cr, double cx, double baseline, double px) { glyph(cr, "?", cx, baseline, px); }

void flag(cairo_t* cr, bool wavy) {
    // The pole is 7 wide and covers x up to 27.5, so the cloth, which starts at 27, overlaps it
    // slightly and shows no seam.
    seg(cr, 24, 10, 24, 92, 7);
    cairo_new_path(cr);
    cairo_move_to(cr, 27, 14);
    if (wavy) {
        cairo_curve_to(cr, 45, 4, 60, 24, 84, 14);
        cairo_line_to(cr, 84, 52);
        // The lower edge is the upper one moved down by 38 and traversed backwards: control
        // heights 4 and 24 become 42 and 62. The cloth keeps the same height along the wave.
        cairo_curve_to(cr, 60, 62, 45, 42, 27, 52);
    } else {
        cairo_line_to(cr, 84, 32);
        cairo_line_to(cr, 27, 52);
    }
    cairo_close_path(cr);
    white(cr);
    cairo_fill(cr);
}

// Joins the nodes in list order, so a fork needs a second call that starts at the shared node. The
// loop starts at 1, so an empty list or a single node draws no line and never reads before the
// first element.
void starMapNodes(cairo_t* cr, const std::vector<Pt>& nodes) {
    for (size_t i = 1; i < nodes.size(); ++i)
        seg(cr, nodes[i - 1].x, nodes[i - 1].y, nodes[i].x, nodes[i].y, 5);
    for (const Pt& n : nodes)
        disc(cr, n.x, n.y, 10);
}

// Six rising bars; `step` of them lit (a half step lights half a bar).
void difficultyMeter(cairo_t* cr, double step) {
    for (int i = 0; i < 6; ++i) {
        const double x = 8 + i * 15, h = 22 + i * 12, y = 90 - h;
        // Clamping gives each bar its own share of the step. For 2.5, bars 0 and 1 get 1, bar 2
        // gets 0.5, and the later ones go negative and are held at 0.
        const double lit = std::min(1.0, std::max(0.0, step - i));
        cairo_rectangle(cr, x, y, 11, h);
        white(cr, 0.28);
        cairo_fill(cr);
        if (lit > 0) {
            // The lit part grows from the bottom, as y points down. Bar 2 at half has h = 46 and y
            // = 44, so its lit part runs from y = 67 to the base line at 90, over the dim bar.
            cairo_rectangle(cr, x, y + h * (1 - lit), 11, h * lit);
            white(cr);
            cairo_fill(cr);
        }
    }
}

// s shrinks the bolt about (50, 50), so it can sit inside another shape. At 0.3 its farthest
// corner is about 14 from the centre, within the clear middle of targetRings; at 0.7 it is about
// 33, inside a disc of radius 44.
void lightning(cairo_t* cr, double s = 1.0) {
    std::vector<Pt> p = {{58, 4}, {22, 56}, {46, 56}, {38, 96}, {78, 40}, {54, 40}, {66, 4}};
    for (Pt& q : p)
        q = {50 + (q.x - 50) * s, 50 + (q.y - 50) * s};
    fillPoly(cr, p);
}

// The spikes start at 0.6 r, under the disc, so no gap can show at their base. They end at 1.45 r
// plus 4 for the round cap: for r = 26 that is 41.7.
void spikedCircle(cairo_t* cr, double r, int spikes) {
    for (int i = 0; i < spikes; ++i) {
        const double a = i * 2 * M_PI / spikes;
        seg(cr, 50 + r * 0.6 * std::cos(a), 50 + r * 0.6 * std::sin(a), 50 + r * 1.45 * std::cos(a),
            50 + r * 1.45 * std::sin(a), 8);
    }
    disc(cr, 50, 50, r);
}

// Leaves the middle free up to radius 19 (22 less half the stroke), and callers put their
// distinguishing mark there. The outer ticks reach 1 unit outside the design square because of
// their caps; the margin paintIcon leaves when fill is below 1 takes that up.
void targetRings(cairo_t* cr) {
    ring(cr, 50, 50, 40, 6);
    ring(cr, 50, 50, 22, 6);
    seg(cr, 50, 2, 50, 18, 6);
    seg(cr, 50, 82, 50, 98, 6);
    seg(cr, 2, 50, 18, 50, 6);
    seg(cr, 82, 50, 98, 50, 6);
}

// The right and left halves mirror each other about x = 50, so a change to one curve needs its
// counterpart changed too. The outline is stroked along the same path and so comes out 4 units
// larger all round than the filled shape.
void shield(cairo_t* cr, bool outline) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 6);
    cairo_curve_to(cr, 66, 16, 80, 16, 88, 16);
    cairo_curve_to(cr, 88, 56, 76, 80, 50, 96);
    cairo_curve_to(cr, 24, 80, 12, 56, 12, 16);
    cairo_curve_to(cr, 20, 16, 34, 16, 50, 6);
    cairo_close_path(cr);
    if (outline)
        strokeW(cr, 8);
    else {
        white(cr);
        cairo_fill(cr);
    }
}

// The table is built on the first call and shared afterwards. Its keys are the names that
// addSymbolPainters passes to iconPainter, and they must match exactly. An entry may leave any
// cairo state behind, because paintIcon gives each drawing a fresh context in design coordinates.
const std::map<std::string, Icon>& icons() {
    // clang-format off
    static const std::map<std::string, Icon> table = {
        {"Play", [](cairo_t* cr) { fillPoly(cr, {{24, 10}, {88, 50}, {24, 90}}); }},
        {"Back",
         [](cairo_t* cr) {
             fillPoly(cr, {{8, 50}, {46, 14}, {46, 36}, {92, 36}, {92, 64}, {46, 64}, {46, 86}});
         }},
        {"Next",
         [](cairo_t* cr) {
             // The "Back" arrow mirrored about x = 50: each x becomes 100 - x.
             fillPoly(cr, {{92, 50}, {54, 14}, {54, 36}, {8, 36}, {8, 64}, {54, 64}, {54, 86}});
         }},
        {"Check Mark",
         [](cairo_t* cr) {
             cairo_move_to(cr, 12, 52);
             cairo_line_to(cr, 38, 78);
             cairo_line_to(cr, 90, 20);
             strokeW(cr, 14);
         }},
        {"Coin", [](cairo_t* cr) { coin(cr, 50, 50, 40); }},
        {"Coins",
         [](cairo_t* cr) {
             coin(cr, 36, 58, 30);
             // This coin's disc covers the part of the first coin it overlaps, and its own groove
             // and star are then cut through both, so it reads as lying on top.
             coin(cr, 64, 42, 30);
         }},
        {"+ Coin", [](cairo_t* cr) { coin(cr, 40, 44, 36); badge(cr, true); }},
        {"- Coin", [](cairo_t* cr) { coin(cr, 40, 44, 36); badge(cr, false); }},
        {"Combat",
         [](cairo_t* cr) {
             // The ring spans radii 26 to 34 and the hairs cross it, ending at radius 14 with
             // their caps. That leaves 7 units clear around the central dot.
             ring(cr, 50, 50, 30, 8);
             seg(cr, 50, 4, 50, 32, 8);
             seg(cr, 50, 68, 50, 96, 8);
             seg(cr, 4, 50, 32, 50, 8);
             seg(cr, 68, 50, 96, 50, 8);
             disc(cr, 50, 50, 7);
         }},
        {"Difficulty",
         [](cairo_t* cr) {
             cairo_new_path(cr);
             // y points down, so going from pi to 2 pi passes through the top and gives the upper
             // half of a dial.
             cairo_arc(cr, 50, 64, 40, M_PI, 2 * M_PI);
             strokeW(cr, 9);
             // Five ticks, 45 degrees apart, from the left end to the right end. With their caps
             // they reach radius 38 and run into the arc, whose inner edge is at 35.5.
             for (int i = 0; i <= 4; ++i) {
                 const double a = M_PI + i * M_PI / 4;
                 seg(cr, 50 + 28 * std::cos(a), 64 + 28 * std::sin(a), 50 + 36 * std::cos(a),
                     64 + 36 * std::sin(a), 4);
             }
             seg(cr, 50, 64, 74, 36, 7);
             disc(cr, 50, 64, 9);
         }},
        {"Feedback",
         [](cairo_t* cr) {
             roundedRect(cr, 8, 12, 84, 56, 12);
             white(cr);
             cairo_fill(cr);
             // The tail starts at y = 60, inside the bubble that ends at 68, so the two merge into
             // one shape.
             fillPoly(cr, {{26, 60}, {48, 60}, {22, 88}});
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             // Each dot is filled separately; in a shared path cairo would link the arcs with
             // lines.
             for (int i = 0; i < 3; ++i) {
                 cairo_arc(cr, 30 + i * 20, 40, 6, 0, 2 * M_PI);
                 cairo_fill(cr);
             }
             cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
         }},
        {"Fullscreen",
         [](cairo_t* cr) {
             for (int i = 0; i < 4; ++i) {
                 // The low bit of i picks left or right and the high bit top or bottom. For i = 0
                 // both signs are -1: the corner is (10, 10) and the shaft runs from (18, 18) to
                 // (38, 38), stopping short of the centre so the four arrows stay apart.
                 const double sx = (i % 2) ? 1 : -1, sy = (i / 2) ? 1 : -1;
                 const double cx = 50 + sx * 40, cy = 50 + sy * 40;
                 fillPoly(cr, {{cx, cy}, {cx - sx * 28, cy}, {cx, cy - sy * 28}});
                 seg(cr, cx - sx * 8, cy - sy * 8, 50 + sx * 12, 50 + sy * 12, 7);
             }
         }},
        {"Windowed",
         [](cairo_t* cr) {
             cairo_rectangle(cr, 10, 18, 80, 64);
             strokeW(cr, 7);
             cairo_rectangle(cr, 10, 18, 80, 16);
             white(cr);
             cairo_fill(cr);
         }},
        {"Life", [](cairo_t* cr) { shipSilhouette(cr, 50, 50, 1.0); }},
        {"Lives",
         [](cairo_t* cr) {
             shipSilhouette(cr, 30, 46, 0.6);
             shipSilhouette(cr, 70, 54, 0.6);
         }},
        {"+ Life", [](cairo_t* cr) { shipSilhouette(cr, 40, 44, 0.82); badge(cr, true); }},
        {"- Life", [](cairo_t* cr) { shipSilhouette(cr, 40, 44, 0.82); badge(cr, false); }},
        {"Short", [](cairo_t* cr) { starMapNodes(cr, {{26, 50}, {74, 50}}); }},
        {"Normal", [](cairo_t* cr) { starMapNodes(cr, {{14, 62}, {50, 38}, {86, 62}}); }},
        {"Long", [](cairo_t* cr) { starMapNodes(cr, {{10, 64}, {36, 36}, {64, 64}, {90, 36}}); }},
        {"Map Select",
         [](cairo_t* cr) {
             starMapNodes(cr, {{12, 50}, {40, 22}, {70, 34}, {88, 72}});
             // The branch leaves from the second node of the chain above; drawing that node again
             // changes nothing, as it is opaque white.
             starMapNodes(cr, {{40, 22}, {44, 78}});
         }},
        {"Possible Exit",
         [](cairo_t* cr) {
             cairo_set_dash(cr, nullptr, 0, 0);
             strokePoly(cr, {{50, 8}, {92, 50}, {50, 92}, {8, 50}}, 7);
             questionMark(cr, 50, 67, 46);
         }},
        {"Exit",
         [](cairo_t* cr) {
             fillPoly(cr, {{50, 6}, {94, 50}, {50, 94}, {6, 50}});
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             polygonPath(cr, {{50, 30}, {70, 50}, {50, 70}, {30, 50}});
             cairo_fill(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
         }},
        {"Quit",
         [](cairo_t* cr) {
             cairo_new_path(cr);
             // Leaves 1.2 radians open, centred on the top, for the vertical bar to pass through.
             cairo_arc(cr, 50, 54, 36, -M_PI / 2 + 0.6, 1.5 * M_PI - 0.6);
             strokeW(cr, 9);
             seg(cr, 50, 8, 50, 50, 9);
         }},
        {"Rounds",
         [](cairo_t* cr) {
             cairo_new_path(cr);
             // Increasing angles run clockwise on screen, so the arc starts just above the
             // right-hand side and ends at the top, at (50, 16). That is the middle of the
             // arrowhead's back edge, and the head points onward along the circle.
             cairo_arc(cr, 50, 50, 34, -0.3, 1.5 * M_PI);
             strokeW(cr, 9);
             fillPoly(cr, {{50, 0}, {70, 16}, {50, 32}});
             glyph(cr, "1", 50, 64, 38);
         }},
        {"Settings", [](cairo_t* cr) { gear(cr); }},
        {"Start Point", [](cairo_t* cr) { flag(cr, false); }},
        {"Surrender", [](cairo_t* cr) { flag(cr, true); }},
        {"Menu",
         [](cairo_t* cr) {
             for (int i = 0; i < 3; ++i) {
                 roundedRect(cr, 12, 18 + i * 26, 76, 12, 5);
                 white(cr);
                 cairo_fill(cr);
             }
         }},
        {"Help",
         [](cairo_t* cr) {
             ring(cr, 50, 50, 42, 7);
             questionMark(cr, 50, 70, 56);
         }},
        {"Reveal", [](cairo_t* cr) { eye(cr); }},
        {"Shop",
         [](cairo_t* cr) {
             roundedRect(cr, 16, 36, 68, 56, 6);
             white(cr);
             cairo_fill(cr);
             cairo_new_path(cr);
             // The handle is centred on the bag's top edge, y = 36, so both its ends meet the
             // body.
             cairo_arc(cr, 50, 36, 18, M_PI, 2 * M_PI);
             strokeW(cr, 7);
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             cairo_arc(cr, 50, 62, 10, 0, 2 * M_PI);
             cairo_fill(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
         }},
        {"Random",
         [](cairo_t* cr) {
             roundedRect(cr, 12, 12, 76, 76, 14);
             white(cr);
             cairo_fill(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             for (Pt p : std::vector<Pt>{{32, 32}, {68, 32}, {50, 50}, {32, 68}, {68, 68}}) {
                 cairo_arc(cr, p.x, p.y, 7, 0, 2 * M_PI);
                 cairo_fill(cr);
             }
             cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
         }},
        {"Swap",
         [](cairo_t* cr) {
             fillPoly(cr, {{92, 32}, {66, 10}, {66, 24}, {12, 24}, {12, 40}, {66, 40}, {66, 54}});
             // The first arrow turned by 180 degrees about (50, 50): (92, 32) becomes (8, 68).
             fillPoly(cr, {{8, 68}, {34, 46}, {34, 60}, {88, 60}, {88, 76}, {34, 76}, {34, 90}});
         }},
        {"Unknown", [](cairo_t* cr) { questionMark(cr, 50, 84, 92); }},
        {"Victory",
         [](cairo_t* cr) {
             std::vector<Pt> p;
             for (int i = 0; i < 10; ++i) {
                 const double r = (i % 2 == 0) ? 46 : 19, a = -M_PI / 2 + i * M_PI / 5;
                 // The centre sits at 53 because a five-pointed star reaches 46 up but only about
                 // 37 down. It then spans roughly y = 7 to 90, nearly centred in the square.
                 p.push_back({50 + r * std::cos(a), 53 + r * std::sin(a)});
             }
             fillPoly(cr, p);
         }},
        {"Defeat",
         [](cairo_t* cr) {
             shield(cr, false);
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             // The crack starts above the shield's top at 6 and ends below its tip at 96, so it
             // splits the shape completely.
             cairo_move_to(cr, 54, 4);
             cairo_line_to(cr, 42, 34);
             cairo_line_to(cr, 60, 50);
             cairo_line_to(cr, 44, 98);
             cairo_set_line_width(cr, 7);
             cairo_stroke(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
         }},
        {"Volume Music",
         [](cairo_t* cr) {
             disc(cr, 28, 76, 14);
             disc(cr, 74, 66, 14);
             // The stem is placed so that its right edge, at 42.5, lines up with the right edge of
             // the note head at 42.
             seg(cr, 39, 76, 39, 18, 7);
             seg(cr, 85, 66, 85, 8, 7);
             fillPoly(cr, {{36, 14}, {88, 4}, {88, 22}, {36, 32}});
         }},
        {"Volume Sound",
         [](cairo_t* cr) {
             fillPoly(cr, {{8, 36}, {26, 36}, {50, 14}, {50, 86}, {26, 64}, {8, 64}});
             for (int i = 0; i < 3; ++i) {
                 cairo_new_path(cr);
                 cairo_arc(cr, 50, 50, 16 + i * 14, -0.75, 0.75);
                 strokeW(cr, 6);
             }
         }},

        // Turret abilities.
        {"Shield", [](cairo_t* cr) { shield(cr, true); disc(cr, 50, 46, 12); }},
        {"Group Switch",
         [](cairo_t* cr) {
             cairo_new_path(cr);
             cairo_arc(cr, 50, 50, 34, M_PI * 1.1, M_PI * 1.9);
             strokeW(cr, 9);
             // The arrowhead sits at the clockwise end of the upper arc. The lower arc and its
             // head are the same pair turned by half a circle.
             fillPoly(cr, {{90, 44}, {70, 24}, {92, 18}});
             cairo_new_path(cr);
             cairo_arc(cr, 50, 50, 34, M_PI * 0.1, M_PI * 0.9);
             strokeW(cr, 9);
             fillPoly(cr, {{10, 56}, {30, 76}, {8, 82}});
         }},
        {"Purple Bolt",
         [](cairo_t* cr) {
             fillPoly(cr, {{6, 50}, {50, 26}, {94, 36}, {70, 50}, {94, 64}, {50, 74}});
         }},
        {"Mine Explosive", [](cairo_t* cr) { spikedCircle(cr, 26, 8); }},
        {"EMP Large",
         [](cairo_t* cr) {
             cairo_new_path(cr);
             for (int i = 0; i < 200; ++i) {
                 // The spiral makes nearly 2.4 turns while the radius grows from 4 to about 47.8.
                 // Neighbouring turns lie some 18.4 apart, so an 8-wide stroke leaves about 10
                 // clear between them; the angle and radius steps have to be changed together to
                 // keep that gap.
                 const double a = i * 0.075, r = 4 + i * 0.22;
                 const double x = 50 + r * std::cos(a), y = 50 + r * std::sin(a);
                 if (i == 0)
                     cairo_move_to(cr, x, y);
                 else
                     cairo_line_to(cr, x, y);
             }
             strokeW(cr, 8);
         }},
        {"EMP Front",
         [](cairo_t* cr) {
             for (int i = 0; i < 3; ++i) {
                 cairo_new_path(cr);
                 cairo_arc(cr, 10, 50, 30 + i * 20, -0.9, 0.9);
                 strokeW(cr, 8);
             }
         }},
        {"EMP Mine",
         [](cairo_t* cr) {
             spikedCircle(cr, 22, 6);
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             cairo_arc(cr, 50, 50, 10, 0, 2 * M_PI);
             cairo_fill(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
             ring(cr, 50, 50, 46, 4);
         }},
        {"Weapon Speed-up",
         [](cairo_t* cr) {
             fillPoly(cr, {{6, 14}, {30, 14}, {60, 50}, {30, 86}, {6, 86}, {36, 50}});
             fillPoly(cr, {{40, 14}, {64, 14}, {94, 50}, {64, 86}, {40, 86}, {70, 50}});
         }},
        {"Damage Circle",
         [](cairo_t* cr) {
             ring(cr, 50, 50, 36, 9);
             for (int i = 0; i < 6; ++i) {
                 const double a = i * M_PI / 3;
                 disc(cr, 50 + 36 * std::cos(a), 50 + 36 * std::sin(a), 9);
             }
         }},
        {"Target Low HP",
         [](cairo_t* cr) {
             targetRings(cr);
             cairo_rectangle(cr, 40, 44, 20, 12);
             white(cr);
             cairo_fill(cr);
         }},
        {"Reduce HP Small", [](cairo_t* cr) { discWithMinus(cr, 26, 36, 46, 28, 8); }},
        {"Reduce HP Large", [](cairo_t* cr) { discWithMinus(cr, 44, 26, 44, 48, 12); }},
        {"Green Front Attack",
         [](cairo_t* cr) {
             cairo_new_path(cr);
             cairo_arc(cr, 4, 50, 62, -0.75, 0.75);
             // Runs back along the smaller radius, and cairo joins the two arcs with a straight
             // line. Closing the path gives a curved band 22 thick.
             cairo_arc_negative(cr, 4, 50, 40, 0.75, -0.75);
             cairo_close_path(cr);
             white(cr);
             cairo_fill(cr);
             cairo_rectangle(cr, 10, 46, 22, 8);
             cairo_fill(cr);
         }},
        {"Fireball",
         [](cairo_t* cr) {
             cairo_new_path(cr);
             cairo_move_to(cr, 50, 4);
             cairo_curve_to(cr, 64, 30, 84, 44, 80, 66);
             cairo_curve_to(cr, 76, 88, 58, 96, 50, 96);
             cairo_curve_to(cr, 42, 96, 24, 88, 20, 66);
             cairo_curve_to(cr, 18, 48, 34, 40, 38, 22);
             cairo_curve_to(cr, 44, 32, 46, 36, 50, 4);
             cairo_close_path(cr);
             white(cr);
             cairo_fill(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             cairo_arc(cr, 50, 72, 12, 0, 2 * M_PI);
             cairo_fill(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
         }},
        {"EMP Bolt", [](cairo_t* cr) { lightning(cr); }},
        {"Purple Orb Large",
         [](cairo_t* cr) {
             disc(cr, 50, 50, 44, 0.45);
             disc(cr, 50, 50, 30);
         }},
        {"Blue Orb Large",
         [](cairo_t* cr) {
             disc(cr, 50, 50, 44, 0.45);
             lightning(cr, 0.7);
         }},
        {"Purple Target Projectile",
         [](cairo_t* cr) {
             targetRings(cr);
             disc(cr, 50, 50, 10);
         }},
        {"Blue Target Projectile",
         [](cairo_t* cr) {
             targetRings(cr);
             lightning(cr, 0.3);
         }},
        {"Green Target Projectile",
         [](cairo_t* cr) {
             targetRings(cr);
             cairo_rectangle(cr, 38, 46, 24, 8);
             white(cr);
             cairo_fill(cr);
         }},
    };
    // clang-format on
    return table;
}

// Draws the icon fitted into the picture (square design space, centred,
// `fill` of the shorter side) with a soft halo.
void paintIcon(cairo_t* cr, int w, int h, const Icon& icon, double fill = 0.86) {
    // A transparent layer of its own lets icons cut holes with CLEAR without erasing the picture
    // below, and lets the finished shape be painted several times for the halo.
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* lc = cairo_create(layer);
    const double side = std::min(w, h) * fill;
    // Translating before scaling keeps the offset in pixels. For a 200 x 100 picture at 0.86 the
    // side is 86 and the offset (57, 7), so design point (50, 50) lands on (100, 50), the centre.
    cairo_translate(lc, (w - side) / 2, (h - side) / 2);
    cairo_scale(lc, side / 100, side / 100);
    icon(lc);
    cairo_destroy(lc);
    cairo_surface_flush(layer);
    // Halo: the icon's shape painted around itself at low alpha.
    const double r = std::max(1.0, std::min(w, h) / 28.0);
    // Eight copies shifted by r in 45-degree steps. Where all of them overlap the alpha builds up
    // to 1 - 0.91^8, about 0.53, and it thins out towards the edge. The halo also falls into
    // cut-outs, so very narrow ones look less clear.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_set_source_surface(cr, layer, r * std::cos(a), r * std::sin(a));
        cairo_paint_with_alpha(cr, 0.09);
    }
    // The sharp icon goes on last, so the halo does not soften its edges.
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint(cr);
    // Only drops this function's reference; cr may still hold the layer as its current source, and
    // cairo counts references.
    cairo_surface_destroy(layer);
}

// Copies the key and fill into the painter, since it runs after the caller's strings may be gone.
// The name is looked up only when the picture is painted, so one without an entry in icons()
// registers quietly and then throws std::out_of_range from at().
Painter iconPainter(const std::string& key, double fill = 0.86) {
    return [key, fill](cairo_t* cr, int w, int h) { paintIcon(cr, w, h, icons().at(key), fill); };
}

// Wraps the step in a temporary Icon, so meters get the same fitting and halo as the table's icons
// without needing an entry there.
Painter meterPainter(double step) {
    return [step](cairo_t* cr, int w, int h) {
        paintIcon(
            cr, w, h, [step](cairo_t* c) { difficultyMeter(c, step); }, 0.9);
    };
}

}  // namespace

// Picks a fill for each family of pictures: labels get the largest share at 0.92, ability symbols
// the smallest at 0.8. Assigning through t[...] replaces any painter already registered under the
// same name.
void addSymbolPainters(PainterTable& t) {
    for (const char* s : {"Back", "Check Mark", "Coin",       "Combat", "Difficulty",  "Feedback",  "Fullscreen",
                          "Life", "Long",       "Map Select", "Next",   "Normal",      "Play",      "Possible Exit",
                          "Quit", "Rounds",     "Settings",   "Short",  "Start Point", "Surrender", "Windowed"})
        t[std::string("Symbol Button Large ") + s + ".png"] = iconPainter(s);
    // The odd capital is part of the key and has to stay; the loop above registers the same gear
    // under the regular spelling.
    t["Symbol Button LArge Settings.png"] = iconPainter("Settings");
    t["Symbol Slider Volume Music.png"] = iconPainter("Volume Music");
    t["Symbol Slider Volume Sound.png"] = iconPainter("Volume Sound");
    // clang-format off
    const std::pair<const char*, double> steps[] = {{"0.5", 0.5}, {"1", 1},   {"1.5", 1.5}, {"2", 2},
                                                    {"2.5", 2.5}, {"3", 3},   {"3.5", 3.5}, {"4", 4},
                                                    {"4.5", 4.5}, {"5", 5},   {"6", 6}};
    // clang-format on
    for (const auto& s : steps) {
        // The label is stored as text next to the value because std::to_string(0.5) would give
        // "0.500000" and change the file name.
        t[std::string("Symbol Button Large Difficulty ") + s.first + ".png"] = meterPainter(s.second);
        t[std::string("Symbol Label Small Difficulty ") + s.first + ".png"] = meterPainter(s.second);
    }
    for (const char* s : {"+ Life", "Back", "Help", "Menu", "Play", "Reveal", "Shop"})
        t[std::string("Symbol Button Small ") + s + ".png"] = iconPainter(s, 0.9);
    for (const char* s : {"+ Coin", "+ Life", "- Coin", "- Life", "Coins", "Exit", "Lives", "Possible Exit", "Random",
                          "Reveal", "Rounds", "Shop", "Swap", "Unknown"})
        t[std::string("Symbol Label Small ") + s + ".png"] = iconPainter(s, 0.92);
    for (const char* s : {"Defeat", "Help", "Menu", "Victory"})
        t[std::string("Symbol Menu ") + s + ".png"] = iconPainter(s, 0.84);
    // These names come from the asset manifest, so a symbol added there also needs a drawing of
    // the same name in icons().
    for (const std::string& s : abilitySymbolNames())
        t["Symbol " + s + ".png"] = iconPainter(s, 0.8);
}
