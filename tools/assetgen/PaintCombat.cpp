// Combat pictures: the player's ships, the station with its turrets, the
// markers and bars drawn over units, beams, explosions and the turrets'
// projectiles. Units face +x (to the right). Projectiles are drawn turned by
// half a turn against their flight, so their heads are on the left.

#include "assetgen/Draw.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {
// Sets a disc of radius r at (cx, cy) as the path, with a radial shading from `light` at a
// highlight (offset dx, dy from the centre, radius lightRadius) to `dark` at outerRadius
// (the disc's own radius when 0). The caller fills it.
void shadedDisc(cairo_t* cr, double cx, double cy, double r, double dx, double dy, double lightRadius,
                const Rgba& light, const Rgba& dark, double outerRadius = 0) {
    // An arc joins on to an existing current point with a straight line, so any path left by the
    // caller is dropped first.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // A gradient extends its end colours by default, so everything inside the small light circle
    // is plain `light`. The station passes r 88 with outerRadius 90, so its edge stops just short
    // of full `dark`.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx + dx, cy + dy, lightRadius, cx, cy, outerRadius > 0 ? outerRadius : r);
    // The alphas of `light` and `dark` are ignored; the disc is always opaque.
    cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);  // the source keeps its own reference
}

// Shared by ship wings, turret domes and the station's bands, so that the group markings match; a
// change here alters all of them.
const Rgba kStripe = {0.98, 0.86, 0.35, 1};
const Rgba kEnemyLight = {0.62, 0.56, 0.58, 1};
const Rgba kEnemyDark = {0.24, 0.18, 0.21, 1};

// Fills the current path with a gradient from a at (x0, y0) to b at (x1, y1); equal x values shade
// straight down. The path is kept so that outline() can follow on the same shape, and a caller
// that does not stroke it must clear it before building the next one.
void linearFill(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& a, const Rgba& b) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, b.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

// Strokes the current path and consumes it, so it comes last for a shape. Half of w falls outside
// the path. Colour, width and join stay set on the context afterwards, which is why later strokes
// set their own width.
void outline(cairo_t* cr, const Rgba& c, double w) {
    setColour(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Ship: a delta fighter inside the six hull points of the 64 x 64 sprite
// (wing tips at x 22, blunt front at x 64 carrying two cannon pods and the
// nose between them). Main engines sit at the rear (x 2, y 21 and 43) and
// the steering jets where the engine burns are placed. Group 1 carries one
// stripe across the wings, group 2 two.
void paintShip(cairo_t* cr, int stripes) {
    // The points mirror about y = 32: each pair of y values adds up to 64, as in 3.5 and 60.5. The
    // list serves twice, as the wing shape and as the clip for the stripes, so both change
    // together.
    const std::vector<Pt> hull = {{50, 20}, {22, 3.5}, {3, 20.5}, {3, 43.5}, {22, 60.5}, {50, 44}};
    // Wings: lit from above, the lower wing in shade.
    polygonPath(cr, hull);
    linearFill(cr, 0, 4, 0, 60, Rgba{0.78, 0.84, 0.92, 1}, Rgba{0.22, 0.26, 0.34, 1});
    outline(cr, Rgba{0.06, 0.08, 0.12, 1}, 1.4);
    // Cannon pods reaching the front edge.
    for (double y : {21.5, 42.5}) {
        // The pods cover x 40 to 63 and y 19 to 24 and 40 to 45, mirrored about y 32. The fuselage
        // is painted after them and overlaps their inner edges.
        cairo_rectangle(cr, 40, y - 2.5, 23, 5);
        linearFill(cr, 0, y - 2.5, 0, y + 2.5, Rgba{0.85, 0.88, 0.94, 1}, Rgba{0.3, 0.33, 0.4, 1});
        outline(cr, Rgba{0.06, 0.08, 0.12, 1}, 1);
    }
    // Fuselage and nose.
    polygonPath(cr, {{63, 32}, {56, 26}, {30, 23.5}, {6, 26}, {6, 38}, {30, 40.5}, {56, 38}});
    linearFill(cr, 0, 23, 0, 41, Rgba{0.92, 0.95, 1.0, 1}, Rgba{0.38, 0.43, 0.52, 1});
    outline(cr, Rgba{0.06, 0.08, 0.12, 1}, 1.1);
    // Panel lines.
    cairo_set_line_width(cr, 0.9);
    setColour(cr, Rgba{0.08, 0.1, 0.14, 0.6});
    cairo_move_to(cr, 16, 10);
    cairo_line_to(cr, 30, 23.5);
    cairo_move_to(cr, 16, 54);
    cairo_line_to(cr, 30, 40.5);
    cairo_move_to(cr, 10, 32);
    cairo_line_to(cr, 34, 32);
    cairo_stroke(cr);
    // Stripes across both wings, behind the canopy.
    for (int i = 0; i < stripes; ++i) {
        // One stripe covers x 27 to 31.5; two cover 23 to 27.5 and 31 to 35.5.
        const double x = stripes == 1 ? 27 : 23 + i * 8;
        // The clip cuts the full-height bar to the hull outline. It would stay in force for
        // everything painted later, so save and restore confine it to this stripe.
        cairo_save(cr);
        polygonPath(cr, hull);
        cairo_clip(cr);
        cairo_rectangle(cr, x, 0, 4.5, 64);
        setColour(cr, kStripe);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Canopy.
    cairo_new_path(cr);
    // The unit circle becomes an ellipse 16 wide and 7.6 high around (46, 32). The path survives
    // the restore, while the scale does not, so the outline below has the same width all round
    // instead of being stretched with the shape.
    cairo_save(cr);
    cairo_translate(cr, 46, 32);
    cairo_scale(cr, 8, 3.8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    linearFill(cr, 38, 28, 54, 36, Rgba{0.7, 0.97, 1.0, 1}, Rgba{0.06, 0.3, 0.55, 1});
    outline(cr, Rgba{0.04, 0.08, 0.14, 1}, 1);
    // Engines and jets.
    for (double y : {21.0, 43.0}) {
        // Both engine blocks are painted before their glow, which lies over the dark metal and
        // lights it.
        cairo_rectangle(cr, 1, y - 3.5, 6, 7);
        setColour(cr, Rgba{0.14, 0.16, 0.2, 1});
        cairo_fill(cr);
        radialGlow(cr, 2.5, y, 5, Rgba{0.5, 0.85, 1.0, 0.95});
    }
    // Two mirrored pairs of jets: y 5 and 59 near the wing tips, y 12 and 52 further forward.
    for (Pt p : std::vector<Pt>{{22, 5}, {42, 12}, {22, 59}, {42, 52}}) {
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, 1.6, 0, 2 * M_PI);
        setColour(cr, Rgba{0.18, 0.2, 0.24, 1});
        cairo_fill(cr);
    }
    // Wing-tip lights.
    radialGlow(cr, 21, 6.5, 3, Rgba{1.0, 0.35, 0.3, 1});
    radialGlow(cr, 21, 57.5, 3, Rgba{0.35, 1.0, 0.45, 1});
}

// Turret: a domed head on the 56-pixel base with a twin barrel reaching to
// x +31 (where the muzzle glow is drawn), stripes across the dome.
void paintTurret(cairo_t* cr, int stripes) {
    // Centre of the dome, from which the barrels, stripes and lamp are placed. The dome's radius
    // of 14 takes up y 4 to 32.
    const double cx = 32, cy = 18;
    // The barrels start at the dome's centre and are painted first, so that the dome hides their
    // inner 14 pixels. They run from x 32 to 62, and the dark muzzle collars from 58 to 63.
    for (double dy : {-3.5, 3.5}) {
        cairo_rectangle(cr, cx, cy + dy - 2, 30, 4);
        linearFill(cr, 0, cy + dy - 2, 0, cy + dy + 2, Rgba{0.75, 0.72, 0.74, 1}, Rgba{0.3, 0.27, 0.3, 1});
        outline(cr, Rgba{0.08, 0.06, 0.07, 1}, 0.8);
        cairo_rectangle(cr, cx + 26, cy + dy - 2.5, 5, 5);
        setColour(cr, Rgba{0.2, 0.18, 0.2, 1});
        cairo_fill(cr);
    }
    // Adding 0.2 lifts the highlight to (0.82, 0.76, 0.78), still below 1 in each channel. The
    // call leaves path and source ready, and the fill below keeps the path for the outline.
    shadedDisc(cr, cx, cy, 14, -4, -5, 1, Rgba{kEnemyLight.r + 0.2, kEnemyLight.g + 0.2, kEnemyLight.b + 0.2, 1},
               kEnemyDark);
    cairo_fill_preserve(cr);
    outline(cr, Rgba{0.06, 0.04, 0.05, 1}, 1.2);
    for (int i = 0; i < stripes; ++i) {
        // One stripe covers x 30 to 34, centred on the dome; two cover 26 to 30 and 33 to 37.
        const double x = stripes == 1 ? cx - 2 : cx - 6 + i * 7;
        cairo_save(cr);
        // Radius 13 instead of the dome's 14 keeps the stripe off the dark outline, which covers
        // 13.4 to 14.6. The arc needs an empty path here; the outline before the loop and the fill
        // of the previous stripe both leave one.
        cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_rectangle(cr, x, 0, 4, 36);
        setColour(cr, kStripe);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    radialGlow(cr, cx - 7, cy, 3.5, Rgba{1.0, 0.25, 0.2, 1});
}

// The half step puts the first corner at 22.5 degrees, so flat sides face right, down, left and
// up. A flat side lies at r * cos(22.5 degrees) from the centre, about 27.7 for r = 30.
void octagon(cairo_t* cr, double cx, double cy, double r) {
    std::vector<Pt> p;
    for (int i = 0; i < 8; ++i) {
        const double a = (i + 0.5) * M_PI / 4;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    polygonPath(cr, p);
}

// The centre follows the width, but radii and shading are fixed pixels laid out for a 64-pixel
// square: centre 32, octagon radius 30, gradient from 2 to 62.
void paintTurretBase(cairo_t* cr, int w, int) {
    const double c = w / 2.0;
    octagon(cr, c, c, 30);
    linearFill(cr, 0, 2, 0, 62, Rgba{0.46, 0.44, 0.48, 1}, Rgba{0.17, 0.16, 0.19, 1});
    outline(cr, Rgba{0.05, 0.05, 0.06, 1}, 1.5);
    octagon(cr, c, c, 22);
    setColour(cr, Rgba{0.12, 0.11, 0.13, 1});
    cairo_fill(cr);
    // The lamps sit at multiples of 45 degrees, the middle of the flat sides. Radius 26 puts them
    // on the rim between the inner plate's side at about 20.3 and the outer side at about 27.7.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        radialGlow(cr, c + 26 * std::cos(a), c + 26 * std::sin(a), 2.2, Rgba{1.0, 0.4, 0.3, 0.9});
    }
}

// Wreck: the base plate torn open, scorched, with scattered debris; three
// variants from three seeds.
void paintTurretWreck(cairo_t* cr, int w, int, uint64_t seed) {
    // One generator feeds plate, hole, ember and debris in turn, so adding or removing a draw
    // changes everything painted after it.
    Rng rng(seed);
    const double c = w / 2.0;
    radialGlow(cr, c, c, 58, Rgba{0.05, 0.03, 0.02, 0.85}, 0.2);
    std::vector<Pt> p;
    // The angles advance evenly and only the radius is random, so the jagged outline never crosses
    // itself.
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14, r = rng.range(20, 36);
        p.push_back({c + r * std::cos(a), c + r * std::sin(a)});
    }
    polygonPath(cr, p);
    linearFill(cr, 0, 20, 0, 100, Rgba{0.30, 0.27, 0.27, 1}, Rgba{0.10, 0.09, 0.09, 1});
    outline(cr, Rgba{0.03, 0.02, 0.02, 1}, 1.5);
    octagon(cr, c + rng.range(-4, 4), c + rng.range(-4, 4), 14);
    setColour(cr, Rgba{0.04, 0.03, 0.03, 1});
    cairo_fill(cr);
    radialGlow(cr, c + rng.range(-6, 6), c + rng.range(-6, 6), 11, Rgba{1.0, 0.45, 0.1, 0.7});
    for (int i = 0; i < 18; ++i) {
        // Debris centres lie up to 52 pixels out and s is half a piece's length, at most 6, so the
        // pieces end at about 58, the radius of the scorch mark.
        const double a = rng.range(0, 2 * M_PI), r = rng.range(30, 52);
        const double x = c + r * std::cos(a), y = c + r * std::sin(a), s = rng.range(2, 6);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Half a turn covers every orientation, because a rectangle looks the same after 180
        // degrees.
        cairo_rotate(cr, rng.range(0, M_PI));
        cairo_rectangle(cr, -s, -s * 0.4, 2 * s, s * 0.8);
        setColour(cr, Rgba{0.35, 0.32, 0.32, 1});
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// The station: its rim at radius 95 carries the eight turret bases; order
// labels in dark grey are printed on the light pads at radius 46 (angles
// 22.5 + 45k degrees); the hub is kept dark for the two activation pictures
// 16 pixels above and 14 below the centre.
void paintStation(cairo_t* cr, int w, int) {
    const double c = w / 2.0;
    // Painted before the disc, which covers all of this glow but the band between radius 88 and
    // 95.
    radialGlow(cr, c, c, 95, Rgba{0.3, 0.5, 0.9, 0.25}, 0.85);
    shadedDisc(cr, c, c, 88, -25, -30, 10, Rgba{0.52, 0.54, 0.6, 1}, Rgba{0.16, 0.17, 0.21, 1}, 90);
    cairo_fill_preserve(cr);
    outline(cr, Rgba{0.05, 0.05, 0.07, 1}, 2);
    // Armour rings and radial ribs.
    cairo_set_line_width(cr, 1.2);
    setColour(cr, Rgba{0.07, 0.08, 0.1, 0.7});
    // The rings are stroked one at a time; in a single path the second arc would be joined to the
    // first by a line.
    for (double r : {76.0, 62.0}) {
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    // All 16 ribs form one path with a single stroke, running from the inner ring out to the edge
    // of the disc.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        cairo_move_to(cr, c + 62 * std::cos(a), c + 62 * std::sin(a));
        cairo_line_to(cr, c + 88 * std::cos(a), c + 88 * std::sin(a));
    }
    cairo_stroke(cr);
    // Group markings: the upper half (group 1) with one band, the lower half
    // (group 2) with two, matching the turrets' stripes.
    setColour(cr, kStripe.withAlpha(0.75));
    cairo_set_line_width(cr, 3);
    // Angles grow clockwise on screen, so pi to 2 pi is the upper half. The 0.15 radians left off
    // at each end open gaps at the left and right between the two groups' bands.
    cairo_arc(cr, c, c, 82, M_PI + 0.15, 2 * M_PI - 0.15);
    cairo_stroke(cr);
    // With a width of 3 the two bands cover radii 78.5 to 81.5 and 83.5 to 86.5: 2 pixels apart,
    // and inside the disc's outline, which begins at 87.
    for (double r : {80.0, 85.0}) {
        cairo_arc(cr, c, c, r, 0.15, M_PI - 0.15);
        cairo_stroke(cr);
    }
    // Label pads.
    for (int i = 0; i < 8; ++i) {
        const double a = (i * 0.25 + 0.125) * M_PI;
        // The minus sign makes the angle run anticlockwise on screen. For i = 0 the pad is at
        // about (c + 42.5, c - 17.6), right of the centre and a little above it. A pad of radius
        // 11 spans 35 to 57 from the centre, so it clears both the hub at 31 and the ring at 62.
        const double x = c + 46 * std::cos(a), y = c - 46 * std::sin(a);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 11, 0, 2 * M_PI);
        setColour(cr, Rgba{0.80, 0.82, 0.86, 1});
        cairo_fill_preserve(cr);
        outline(cr, Rgba{0.1, 0.1, 0.12, 1}, 1.2);
    }
    // Hub.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 31, 0, 2 * M_PI);
    setColour(cr, Rgba{0.06, 0.07, 0.09, 1});
    cairo_fill_preserve(cr);
    outline(cr, Rgba{0.45, 0.6, 0.9, 0.8}, 1.5);
    // The glow ends at 28, inside the hub's edge at 31, and is weak enough to leave the hub dark.
    radialGlow(cr, c, c, 28, Rgba{0.25, 0.45, 0.9, 0.35});
}

void paintAttackCircle(cairo_t* cr, int w, int) {
    // Drawn 794 pixels across, so radius 400 here is the 397-pixel attack
    // radius; the game tints it red and half transparent.
    const double c = w / 2.0;
    // The gradient begins at radius 340 with alpha 0, and that value extends inwards, so the
    // middle of the circle stays clear and a faint haze rises to 0.18 at the edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 340, c, c, 400);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.18);
    cairo_set_source(cr, g);
    cairo_arc(cr, c, c, 400, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    // A core 3 wide at 397.5 covers 396 to 399, and the ticks below stop at 395, so they stay
    // apart from it. glowStroke keeps its path, hence the new path before the ticks; otherwise
    // their stroke would draw the ring again.
    cairo_arc(cr, c, c, 397.5, 0, 2 * M_PI);
    glowStroke(cr, kWhite, 3, 6, 0.5);
    cairo_new_path(cr);
    // Tick marks every 10 degrees.
    cairo_set_line_width(cr, 2);
    setColour(cr, kWhite.withAlpha(0.8));
    for (int i = 0; i < 36; ++i) {
        const double a = i * M_PI / 18;
        cairo_move_to(cr, c + 386 * std::cos(a), c + 386 * std::sin(a));
        cairo_line_to(cr, c + 395 * std::cos(a), c + 395 * std::sin(a));
    }
    cairo_stroke(cr);
}

void paintSelectionCircle(cairo_t* cr, int w, int) {
    const double c = w / 2.0;
    const Rgba green = {0.45, 1.0, 0.6, 0.95};
    for (int i = 0; i < 4; ++i) {
        // glowStroke keeps the path, so without this the earlier arcs would be stroked again and
        // linked to the next one by a line.
        cairo_new_path(cr);
        const double a = i * M_PI / 2 + 0.25;
        cairo_arc(cr, c, c, 32, a, a + M_PI / 2 - 0.5);
        glowStroke(cr, green, 2.2, 6, 0.5);
    }
    cairo_new_path(cr);
}

// Paints either the empty frame or a coloured bar, both on the same rectangle so that one lies
// exactly over the other. The half-pixel inset puts the frame's 1-pixel line on whole pixels.
void paintHealthBar(cairo_t* cr, int w, int h, const Rgba& fill) {
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    // An alpha of 0 is the sign for the grey frame, so a real bar colour must not have it.
    if (fill.a == 0) {
        setColour(cr, Rgba{0.12, 0.13, 0.15, 0.85});
        cairo_fill_preserve(cr);
        outline(cr, Rgba{0.55, 0.58, 0.62, 0.9}, 1);
        return;
    }
    // Lighter at the top, darker at the bottom: for the red bar the red channel goes from about
    // 0.97 to 0.67 and the green from 0.56 to 0.14.
    linearFill(cr, 0, 0, 0, h, fill.mix(kWhite, 0.45), fill.mix(Rgba{0, 0, 0, 1}, 0.3));
    cairo_new_path(cr);
}

void paintBeam(cairo_t* cr, int w, int h, int beams) {
    // Stretched along x to the target; each beam a white core in blue glow.
    for (int b = 0; b < beams; ++b) {
        // A single beam fills the whole height. Of two beams, one takes the top 9 pixels and the
        // other the bottom 9, whatever the height.
        const double y = beams == 1 ? h / 2.0 : (b == 0 ? 4.5 : h - 4.5);
        const double half = beams == 1 ? h / 2.0 : 4.5;
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y - half, 0, y + half);
        // The stops mirror about 0.5 and reach alpha 0 at both edges, so the strip has no hard
        // border. Nothing varies along x, which lets the picture be stretched without showing it.
        cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.6, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.3, 0.35, 0.65, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 0.95, 0.98, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 0.35, 0.65, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.6, 1, 0);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, 0, y - half, w, 2 * half);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// Explosion frame f of 11: a fireball that grows and cools while a shock
// ring runs ahead of it; the hot core burns out first, the smoke spreads
// and everything fades.
void paintExplosion(cairo_t* cr, int w, int, int frame) {
    // Frames 0 to 10 give t from 0 to 1. The drawing below follows from t and the frame number,
    // with no state carried between frames.
    const double t = frame / 10.0, c = w / 2.0;
    // Seeds are the same for all frames, so blobs and sparks keep their directions and appear to
    // move. This needs the same number of draws in every frame: a draw that depended on t would
    // make the later ones jump.
    Rng rng(700);
    PeriodicNoise noise(8, 99);
    // The square root makes growth fast at first: 0.22 c at t = 0, 0.53 c at 0.25, half of the way
    // already, and 0.84 c at 1.
    const double radius = c * (0.22 + 0.62 * std::sqrt(t));
    // Falls slowly, then quickly: 1 at the start, about 0.79 at half time and 0.15 in the last
    // frame, so the picture never fades out fully through this factor alone.
    const double fade = 1.0 - 0.85 * t * t;
    // Smoke: a disc that thins out from the middle as it spreads.
    {
        const double sr = std::min(c - 1, radius * 1.15);
        // The smoke builds up over the first frames: the last factor is 0.3 in frame 0, 0.9 in
        // frame 2 and 1 from frame 3 on.
        const double a = 0.5 * fade * std::min(1.0, 0.3 + t * 3);
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, sr);
        // The centre loses up to 80 percent of its opacity by t = 1, while the stop at 0.65 keeps
        // the full value; this turns the disc into a ring.
        cairo_pattern_add_color_stop_rgba(g, 0, 0.28, 0.13, 0.08, a * (1 - 0.8 * t));
        cairo_pattern_add_color_stop_rgba(g, 0.65, 0.28, 0.13, 0.08, a);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.28, 0.13, 0.08, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, c, c, sr, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Flame: blobs drifting outwards whose colour cools with time.
    const Rgba hot = Rgba{1, 0.95, 0.7, 1}.mix(Rgba{1.0, 0.45, 0.1, 1}, t);
    const Rgba warm = Rgba{1.0, 0.55, 0.12, 1}.mix(Rgba{0.5, 0.12, 0.05, 1}, t);
    for (int i = 0; i < 14; ++i) {
        // Blobs lie at most 0.36 radius from the centre in frame 0 and 0.9 radius in the last, so
        // they drift out faster than the fireball itself grows.
        const double a = rng.range(0, 2 * M_PI), d = rng.range(0.1, 0.6) * radius * (0.6 + 0.9 * t);
        // The noise varies the size by a factor of 0.8 to 1.2. Moving 0.3 of a grid cell per frame
        // makes a blob pulse smoothly, and the 1.7 step per blob keeps neighbours from pulsing
        // together.
        const double r = radius * rng.range(0.3, 0.5) * (0.8 + 0.4 * noise.at(i * 1.7, frame * 0.3));
        radialGlow(cr, c + d * std::cos(a), c + d * std::sin(a), r * (1 - 0.4 * t), warm.withAlpha(0.75 * fade));
    }
    // The core's alpha falls with the square of 1 - t and the white centre's with the cube: 0.25
    // and 0.125 at half time, both 0 in the last frame.
    radialGlow(cr, c, c, radius * (0.8 - 0.4 * t), hot.withAlpha((1 - t) * (1 - t)), 0.3);
    radialGlow(cr, c, c, radius * 0.35, Rgba{1, 1, 0.9, (1 - t) * (1 - t) * (1 - t)}, 0.2);
    // Shock ring.
    cairo_new_path(cr);
    // The limit keeps the ring and its glow off the picture's border. With c = 100 the last frame
    // would ask for about 99 and gets 96.
    cairo_arc(cr, c, c, std::min(c - 4, radius * 1.18), 0, 2 * M_PI);
    glowStroke(cr, Rgba{1, 0.85, 0.6, 0.45 * (1 - 0.75 * t)}, 1.0, 4, 0.5);
    cairo_new_path(cr);
    // Sparks flying out.
    for (int i = 0; i < 10; ++i) {
        // Sparks stop 4 pixels short of the border, so their glow of radius 2.5 is not cut off.
        const double a = rng.range(0, 2 * M_PI), d = std::min(c - 4, radius * rng.range(0.8, 1.15));
        radialGlow(cr, c + d * std::cos(a), c + d * std::sin(a), 2.5, Rgba{1, 0.9, 0.6, fade * (1 - t * 0.7)});
    }
}

// Paints a flame with its mouth, 7 pixels high, at x = 0 and its tip at the right edge. The second
// curve mirrors the first about the middle line, and the colour reaches alpha 0 where the tip
// ends.
void paintEngineBurn(cairo_t* cr, int w, int h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 0.97, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 0.4, 0.75, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.4, 1, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h / 2.0 - 3.5);
    cairo_curve_to(cr, w * 0.4, 0.5, w * 0.7, h / 2.0 - 1, w, h / 2.0);
    cairo_curve_to(cr, w * 0.7, h / 2.0 + 1, w * 0.4, h - 0.5, 0, h / 2.0 + 3.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Layers a wide blue glow, a white centre, four rays that thin out along the axes and a ring at
// 0.62 of the half width.
void paintWarp(cairo_t* cr, int w, int) {
    const double c = w / 2.0;
    radialGlow(cr, c, c, c - 2, Rgba{0.35, 0.6, 1, 0.55});
    radialGlow(cr, c, c, c * 0.35, Rgba{0.9, 0.95, 1, 1});
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // Each ray is built along +x from the centre and turned into place. The gradient is set
        // while the rotation is active, so it follows the ray.
        cairo_translate(cr, c, c);
        cairo_rotate(cr, i * M_PI / 2);
        cairo_move_to(cr, 0, -3);
        cairo_line_to(cr, c - 4, 0);
        cairo_line_to(cr, 0, 3);
        cairo_close_path(cr);
        linearFill(cr, 0, 0, c, 0, Rgba{1, 1, 1, 0.95}, Rgba{0.5, 0.7, 1, 0});
        // Restoring the context does not bring back the old path, and linearFill keeps its own, so
        // the ray is cleared here before the next one starts.
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, c, c, c * 0.62, 0, 2 * M_PI);
    glowStroke(cr, Rgba{0.7, 0.85, 1, 0.7}, 1.5, 6, 0.5);
    cairo_new_path(cr);
}

// Draws a small ring with four ticks on the diagonals. The ticks start at radius 7.5, just outside
// the ring at 6.5, and end at 11.
void paintGreenTarget(cairo_t* cr, int w, int) {
    const double c = w / 2.0;
    const Rgba green = {0.45, 1.0, 0.55, 1};
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 6.5, 0, 2 * M_PI);
    glowStroke(cr, green, 1.6, 4, 0.5);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + M_PI / 4;
        cairo_move_to(cr, c + 7.5 * std::cos(a), c + 7.5 * std::sin(a));
        cairo_line_to(cr, c + 11 * std::cos(a), c + 11 * std::sin(a));
    }
    glowStroke(cr, green, 1.6, 4, 0.5);
    cairo_new_path(cr);
}

// Move line: the body between u = 11/215 and 204/215 is stretched, so it is
// uniform along x; both 11-pixel caps round the line off.
void paintMoveLine(cairo_t* cr, int w, int h) {
    const double y = h / 2.0;
    cairo_move_to(cr, 7, y);
    cairo_line_to(cr, w - 7, y);
    glowStroke(cr, Rgba{0.55, 1.0, 0.6, 1}, 3, 15, 0.55);
    cairo_new_path(cr);
}

// Selection frame: cut at 11 and 53 on both axes. Each pixel's look
// depends only on its distance to the selected box [11, 53], so the edge
// pieces are uniform along their length and the corners round off; the
// middle cell, stretched over the selection, is a faint wash.
void paintSelectionRect(cairo_t* cr, int w, int h) {
    // Pixels are written straight into the surface, replacing what is there and ignoring the
    // context's transform and clip. The target must be a 32-bit ARGB image surface; the flush
    // comes before the access and the dirty mark after it, so that cairo sees the change.
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const double lo = 11, hiX = w - 11, hiY = h - 11;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distances are taken from pixel centres, so the first pixel outside the box has d =
            // 0.5 and none outside can have 0; d == 0 therefore means inside.
            const double px = x + 0.5, py = y + 0.5;
            const double dx = px < lo ? lo - px : (px > hiX ? px - hiX : 0);
            const double dy = py < lo ? lo - py : (py > hiY ? py - hiY : 0);
            const double d = std::sqrt(dx * dx + dy * dy);
            double a, white;
            if (d == 0) {
                a = 0.10;
                white = 0;
            } else {
                // The line is solid for the first pixel and half strong for the second. At d =
                // 1.5, line is 0.5 and glow about 0.37, giving an alpha of about 0.69. At the
                // picture's border, d = 10.5, about 0.01 is left, so the glow ends without a
                // visible edge.
                const double line = d < 1.0 ? 1.0 : std::max(0.0, 2.0 - d);
                const double glow = 0.55 * std::exp(-(d - 0.5) / 2.6);
                a = std::min(1.0, line + glow * (1 - line));
                white = line * 0.5;
            }
            const Rgba c = Rgba{0.45, 1.0, 0.6, 1}.mix(kWhite, white);
            // Cairo's format holds colour already multiplied by alpha. The inner wash with alpha
            // 0.10 is stored as alpha 26, red 11, green 26 and blue 15.
            const uint32_t pixel = (static_cast<uint32_t>(std::lround(a * 255)) << 24) |
                                   (static_cast<uint32_t>(std::lround(c.r * a * 255)) << 16) |
                                   (static_cast<uint32_t>(std::lround(c.g * a * 255)) << 8) |
                                   static_cast<uint32_t>(std::lround(c.b * a * 255));
            std::memcpy(data + y * stride + 4 * x, &pixel, 4);
        }
    cairo_surface_mark_dirty(target);
}

// Draws a clock: a ring, then both hands as one line from the top through the centre to the lower
// right. The path is cleared between the two, or the ring would be stroked twice.
void paintActivationTimer(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    const Rgba c = {1.0, 0.9, 0.45, 1};
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 10.5, 0, 2 * M_PI);
    glowStroke(cr, c, 2.2, 5, 0.4);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - 7);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + 5, cy + 3);
    glowStroke(cr, c, 2.2, 4, 0.4);
    cairo_new_path(cr);
}

// Draws a burst with eight points: the radius alternates between 12 and 5.5 over 16 corners, and
// the height is pressed to 90 percent. The fill keeps the path so that the bright rim follows the
// same edge.
void paintActivationDamage(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    std::vector<Pt> p;
    for (int i = 0; i < 16; ++i) {
        const double r = (i % 2 == 0) ? 12 : 5.5, a = i * M_PI / 8;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a) * 0.9});
    }
    polygonPath(cr, p);
    setColour(cr, Rgba{1.0, 0.45, 0.25, 1});
    cairo_fill_preserve(cr);
    glowStroke(cr, Rgba{1.0, 0.8, 0.5, 1}, 1, 4, 0.4);
    cairo_new_path(cr);
}

// Projectiles.
void orb(cairo_t* cr, double cx, double cy, double r, const Rgba& colour) {
    // A coloured halo first, then a nearly white core of 0.45 r over it; in the other order the
    // halo would tint the core.
    radialGlow(cr, cx, cy, r, colour.withAlpha(0.9));
    radialGlow(cr, cx, cy, r * 0.45, colour.mix(kWhite, 0.75), 0.4);
}

// Paints the tail first and the head over its blunt end. The head's centre is headR + 1 from the
// left, leaving one free pixel: a radius of 11 puts it at x 12, covering 1 to 23, with the tail
// 15.4 pixels high there.
void paintTailOrb(cairo_t* cr, int w, int h, const Rgba& colour, double headR) {
    const double cy = h / 2.0, hx = headR + 1;
    cairo_move_to(cr, hx, cy - headR * 0.7);
    cairo_line_to(cr, w - 1, cy);
    cairo_line_to(cr, hx, cy + headR * 0.7);
    cairo_close_path(cr);
    linearFill(cr, hx, 0, w, 0, colour.withAlpha(0.8), colour.withAlpha(0));
    cairo_new_path(cr);
    orb(cr, hx, cy, headR, colour);
}

// Paints one of two bolts, both with the head on the left and the tail thinning to the right. The
// zigzag uses fixed x positions up to 72, whereas the smooth bolt's tail stretches to the
// picture's width.
void paintBolt(cairo_t* cr, int w, int h, const Rgba& colour, bool jagged) {
    const double cy = h / 2.0;
    if (jagged) {
        // An electric bolt: a zigzag core with a soft glow.
        radialGlow(cr, 16, cy, 16, colour.withAlpha(0.6));
        cairo_move_to(cr, 4, cy);
        const double xs[] = {14, 24, 34, 44, 56, 72};
        // Offsets from the middle line; the signs alternate to make the zigzag, and the final 0
        // brings the tip back to the middle.
        const double ys[] = {-8, 6, -7, 5, -4, 0};
        for (int i = 0; i < 6; ++i)
            cairo_line_to(cr, xs[i], cy + ys[i]);
        glowStroke(cr, colour.mix(kWhite, 0.6), 2.5, 10, 0.55);
        cairo_new_path(cr);
        orb(cr, 9, cy, 9, colour);
        return;
    }
    // Two mirrored curves form a drop with its point at the right. The orb at x 16 with radius 15
    // then covers the round end.
    cairo_move_to(cr, 4, cy);
    cairo_curve_to(cr, 14, cy - 14, 36, cy - 9, w - 2, cy);
    cairo_curve_to(cr, 36, cy + 9, 14, cy + 14, 4, cy);
    cairo_close_path(cr);
    linearFill(cr, 0, 0, w, 0, colour.mix(kWhite, 0.3), colour.withAlpha(0));
    cairo_new_path(cr);
    orb(cr, 16, cy, 15, colour);
}

// Spikes come first, from radius 8 to 17, and the body of radius 11 hides their inner ends. The
// optional ring at 18 passes just outside the tips.
void paintMine(cairo_t* cr, int w, int, const Rgba& light, bool ringed) {
    const double c = w / 2.0;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, c + 8 * std::cos(a), c + 8 * std::sin(a));
        cairo_line_to(cr, c + 17 * std::cos(a), c + 17 * std::sin(a));
    }
    cairo_set_line_width(cr, 3);
    setColour(cr, Rgba{0.55, 0.55, 0.6, 1});
    cairo_stroke(cr);
    shadedDisc(cr, c, c, 11, -3, -4, 1, Rgba{0.6, 0.6, 0.65, 1}, Rgba{0.12, 0.12, 0.15, 1});
    cairo_fill(cr);
    radialGlow(cr, c, c, 7, light);
    if (ringed) {
        cairo_new_path(cr);
        cairo_arc(cr, c, c, 18, 0, 2 * M_PI);
        glowStroke(cr, light.withAlpha(0.7), 1, 3, 0.5);
        cairo_new_path(cr);
    }
}

// Draws evenly spaced arms whose radius and angle both grow in step with t. With 3 arms and a
// twist of 4, the middle of arm 1 is at 0.45 c and 2.09 + 2 = 4.09 radians. Line widths are
// fractions of w, so the look holds at other sizes.
void paintSpiral(cairo_t* cr, int w, int, const Rgba& colour, int arms, double twist) {
    const double c = w / 2.0;
    radialGlow(cr, c, c, c * 0.95, colour.withAlpha(0.35));
    for (int a = 0; a < arms; ++a) {
        cairo_new_path(cr);
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0, r = c * 0.9 * t;
            const double ang = a * 2 * M_PI / arms + t * twist;
            const double x = c + r * std::cos(ang), y = c + r * std::sin(ang);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        glowStroke(cr, colour.mix(kWhite, 0.4), w / 40.0, w / 12.0, 0.5);
    }
    cairo_new_path(cr);
    radialGlow(cr, c, c, c * 0.25, colour.mix(kWhite, 0.8));
}

// Draws two jagged rings over a faint glow. The generator runs on from the first pass to the
// second, so the thinner, whiter ring takes a different course from the first.
void paintElectricRing(cairo_t* cr, int w, int, const Rgba& colour) {
    const double c = w / 2.0;
    Rng rng(41);
    radialGlow(cr, c, c, c * 0.98, colour.withAlpha(0.25), 0.6);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (int i = 0; i <= 48; ++i) {
            const double a = i * 2 * M_PI / 48;
            // Steps 0 and 48 are the same point on the circle, so both get the plain radius 0.78 c
            // and the ring closes without a jump. The others lie between 0.70 c and 0.86 c.
            const double r = c * (0.78 + (i % 48 == 0 ? 0 : rng.range(-0.08, 0.08)));
            if (i == 0)
                cairo_move_to(cr, c + r * std::cos(a), c + r * std::sin(a));
            else
                cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
        }
        glowStroke(cr, colour.mix(kWhite, pass == 0 ? 0.3 : 0.7), pass == 0 ? 2.5 : 1.2, 9, 0.5);
    }
    cairo_new_path(cr);
}

void paintTwistedRing(cairo_t* cr, int w, int) {
    const double c = w / 2.0;
    const Rgba orange = {1.0, 0.55, 0.12, 1};
    radialGlow(cr, c, c, c * 0.95, orange.withAlpha(0.3), 0.5);
    for (int s = 0; s < 2; ++s) {
        cairo_new_path(cr);
        for (int i = 0; i <= 120; ++i) {
            const double a = i * 2 * M_PI / 120;
            const double r = c * (0.72 + 0.12 * std::sin(6 * a + s * M_PI));
            if (i == 0)
                cairo_move_to(cr, c + r * std::cos(a), c + r * std::sin(a));
            else
                cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
        }
        glowStroke(cr, orange.mix(Rgba{1, 0.9, 0.5, 1}, s * 0.6), 3, 10, 0.5);
    }
    cairo_new_path(cr);
}

// The seed decides where the streaks lie, so orbs of different colours get different patterns.
void paintEnergyOrb(cairo_t* cr, int w, int, const Rgba& colour, uint64_t seed) {
    // A glowing sphere with swirling bright streaks; it spins in flight.
    const double c = w / 2.0;
    radialGlow(cr, c, c, c * 0.98, colour.withAlpha(0.55), 0.35);
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
        cairo_new_path(cr);
        // Each streak is part of a circle around the centre, 57 to 126 degrees long, at 0.3 to 0.7
        // of the half width.
        const double a0 = rng.range(0, 2 * M_PI), r = c * rng.range(0.3, 0.7);
        cairo_arc(cr, c, c, r, a0, a0 + rng.range(1.0, 2.2));
        glowStroke(cr, colour.mix(kWhite, 0.6).withAlpha(0.8), w / 90.0, w / 25.0, 0.45);
    }
    cairo_new_path(cr);
    radialGlow(cr, c, c, c * 0.38, colour.mix(kWhite, 0.85), 0.3);
}

// A wave front bulging towards its flight (to the left in the picture).
void paintFront(cairo_t* cr, int w, int h, const Rgba& colour) {
    const double c = w / 2.0;
    cairo_new_path(cr);
    // This arc runs through the leftmost point of its circle, at 0.525 w, and the next one returns
    // through 0.675 w. Their ends are joined by straight lines, which leaves a crescent 0.15 w
    // thick in the middle.
    cairo_arc(cr, w * 0.95, h / 2.0, c * 0.85, M_PI * 0.68, M_PI * 1.32);
    cairo_arc_negative(cr, w * 1.05, h / 2.0, c * 0.75, M_PI * 1.3, M_PI * 0.7);
    cairo_close_path(cr);
    linearFill(cr, 0, 0, w, 0, colour.mix(kWhite, 0.5), colour.withAlpha(0.1));
    glowStroke(cr, colour.withAlpha(0.6), 1, 8, 0.5);
    cairo_new_path(cr);
}

// Builds the tail from 26 overlapping blobs and then sets the bright head over its start at x 28.
void paintFireball(cairo_t* cr, int w, int h) {
    const double cy = h / 2.0, hx = 28;
    PeriodicNoise noise(6, 5);
    Rng rng(17);
    for (int i = 0; i < 26; ++i) {
        const double t = i / 25.0;
        // The sideways scatter grows with t, from none at the head to 10 pixels either way at the
        // end, so the tail frays as it trails off.
        const double x = hx + t * (w - hx - 8), y = cy + rng.range(-1, 1) * 10 * t;
        const double r = 22 * (1 - t * 0.75) * (0.85 + 0.3 * noise.at(i * 0.9, 2));
        // Less green turns orange into red along the tail, and the alpha drops to 0 at the last
        // blob, so the tail has no visible end.
        radialGlow(cr, x, y, r, Rgba{1.0, 0.45 - 0.25 * t, 0.08, 0.35 * (1 - t)});
    }
    radialGlow(cr, hx, cy, 26, Rgba{1.0, 0.6, 0.15, 0.9});
    radialGlow(cr, hx - 2, cy, 14, Rgba{1.0, 0.97, 0.75, 1}, 0.3);
}

// Layers a disc that is faintest in the middle, a glowing outer ring, a dashed ring at 0.55 of the
// half width and four ticks inside that.
void paintTargetZone(cairo_t* cr, int w, int, const Rgba& colour) {
    // A zone marker on the field: translucent disc, ring, crosshair ticks.
    const double c = w / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c - 3);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, 0.05);
    cairo_pattern_add_color_stop_rgba(g, 0.8, colour.r, colour.g, colour.b, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0.35);
    cairo_set_source(cr, g);
    cairo_arc(cr, c, c, c - 3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, c - 4, 0, 2 * M_PI);
    glowStroke(cr, colour.mix(kWhite, 0.3), 2.5, 7, 0.5);
    cairo_new_path(cr);
    const double dashes[] = {8.0, 6.0};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_arc(cr, c, c, c * 0.55, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2);
    setColour(cr, colour.mix(kWhite, 0.5).withAlpha(0.8));
    cairo_stroke(cr);
    // The dash pattern belongs to the context and would break up the ticks below and any later
    // stroke.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        // No colour is set for the ticks; they take over the dashed ring's.
        cairo_move_to(cr, c + c * 0.2 * std::cos(a), c + c * 0.2 * std::sin(a));
        cairo_line_to(cr, c + c * 0.42 * std::cos(a), c + c * 0.42 * std::sin(a));
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

// Enters the painters under the picture's file name, so a key must match the wanted name exactly,
// and a repeated key replaces the earlier entry. Functions with the painter's own signature go in
// directly, while lambdas supply the extra arguments. They outlive this call, so they capture
// colours and counters by value.
void addCombatPainters(PainterTable& t) {
    t["Ship Group 1.png"] = [](cairo_t* cr, int, int) { paintShip(cr, 1); };
    t["Ship Group 2.png"] = [](cairo_t* cr, int, int) { paintShip(cr, 2); };
    t["Turret Group 1.png"] = [](cairo_t* cr, int, int) { paintTurret(cr, 1); };
    t["Turret Group 2.png"] = [](cairo_t* cr, int, int) { paintTurret(cr, 2); };
    t["Turret Base Intact.png"] = paintTurretBase;
    for (int i = 1; i <= 3; ++i)
        t["Turret Base Destroyed " + std::to_string(i) + ".png"] = [i](cairo_t* cr, int w, int h) {
            // The variants use seeds 301, 302 and 303.
            paintTurretWreck(cr, w, h, 300 + i);
        };
    t["Turret End.png"] = [](cairo_t* cr, int w, int) {
        radialGlow(cr, w / 2.0, w / 2.0, w / 2.0 - 1, Rgba{1.0, 0.35, 0.25, 1});
        radialGlow(cr, w / 2.0, w / 2.0, w / 5.0, Rgba{1, 0.9, 0.8, 1});
    };
    t["Shield Image.png"] = [](cairo_t* cr, int w, int h) {
        // The game tints it cyan; a bubble brighter at its rim.
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, h / 2.0);
        // Scaling a unit circle gives an ellipse that leaves 2 pixels free on all sides; the
        // gradient is defined in the same units and stretches with it.
        cairo_scale(cr, (w - 4) / 2.0, (h - 4) / 2.0);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.05);
        cairo_pattern_add_color_stop_rgba(g, 0.75, 1, 1, 1, 0.25);
        // The rim is brightest at 0.95 and falls to 0 at 1, which gives the bubble a soft outer
        // edge.
        cairo_pattern_add_color_stop_rgba(g, 0.95, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    };
    t["Space Station.png"] = paintStation;
    t["Attack Circle.png"] = paintAttackCircle;
    t["Ship Selection Circle.png"] = paintSelectionCircle;
    // The zero alpha selects the empty frame in paintHealthBar.
    t["Health Bar Grey.png"] = [](cairo_t* cr, int w, int h) { paintHealthBar(cr, w, h, Rgba{0, 0, 0, 0}); };
    t["Health Bar Red.png"] = [](cairo_t* cr, int w, int h) { paintHealthBar(cr, w, h, Rgba{0.95, 0.2, 0.2, 1}); };
    t["Health Bar Blue.png"] = [](cairo_t* cr, int w, int h) { paintHealthBar(cr, w, h, Rgba{0.3, 0.6, 1.0, 1}); };
    t["Laser Beam Single Blue.png"] = [](cairo_t* cr, int w, int h) { paintBeam(cr, w, h, 1); };
    t["Laser Beam Double Blue.png"] = [](cairo_t* cr, int w, int h) { paintBeam(cr, w, h, 2); };
    for (int i = 5; i <= 15; ++i)
        t["Explosion " + std::to_string(i) + ".png"] = [i](cairo_t* cr, int w, int h) {
            // File numbers 5 to 15 become frames 0 to 10, the range paintExplosion divides by 10.
            paintExplosion(cr, w, h, i - 5);
        };
    t["Engine Burn.png"] = paintEngineBurn;
    t["Warp In Out.png"] = paintWarp;
    t["Green Target.png"] = paintGreenTarget;
    t["Green Line With Glow.png"] = paintMoveLine;
    t["Selection Rectangle With Boarder and Glow.png"] = paintSelectionRect;
    t["Activation Timer.png"] = paintActivationTimer;
    t["Activation Damage.png"] = paintActivationDamage;

    const Rgba red = {1.0, 0.25, 0.2, 1}, purple = {0.75, 0.3, 1.0, 1}, blue = {0.3, 0.6, 1.0, 1},
               green = {0.3, 1.0, 0.4, 1}, cyan = {0.4, 0.9, 1.0, 1};
    t["Energy Orb Red.png"] = [red](cairo_t* cr, int w, int) { orb(cr, w / 2.0, w / 2.0, w / 2.0 - 1, red); };
    t["Energy Orb Red with Tail.png"] = [red](cairo_t* cr, int w, int h) { paintTailOrb(cr, w, h, red, 11); };
    t["Purple Energy Bolt.png"] = [purple](cairo_t* cr, int w, int h) { paintBolt(cr, w, h, purple, false); };
    t["EMP Bolt.png"] = [cyan](cairo_t* cr, int w, int h) { paintBolt(cr, w, h, cyan, true); };
    t["Mine Explosive.png"] = [](cairo_t* cr, int w, int h) { paintMine(cr, w, h, Rgba{1.0, 0.25, 0.15, 1}, false); };
    t["EMP Mine.png"] = [cyan](cairo_t* cr, int w, int h) { paintMine(cr, w, h, cyan, true); };
    t["Blue Spiral.png"] = [blue](cairo_t* cr, int w, int h) { paintSpiral(cr, w, h, blue, 3, 4.0); };
    t["EMP Front.png"] = [cyan](cairo_t* cr, int w, int h) { paintElectricRing(cr, w, h, cyan); };
    t["Orange Twisting Circle.png"] = paintTwistedRing;
    t["Green Orb.png"] = [green](cairo_t* cr, int w, int h) { paintEnergyOrb(cr, w, h, green, 11); };
    t["Green Front Attack.png"] = [green](cairo_t* cr, int w, int h) { paintFront(cr, w, h, green); };
    t["Fireball.png"] = paintFireball;
    t["Purple Orb.png"] = [purple](cairo_t* cr, int w, int h) { paintEnergyOrb(cr, w, h, purple, 12); };
    t["Blue Orb.png"] = [blue](cairo_t* cr, int w, int h) { paintEnergyOrb(cr, w, h, blue, 13); };
    t["Purple Target Projectile.png"] = [purple](cairo_t* cr, int w, int h) { paintTargetZone(cr, w, h, purple); };
    t["Blue Target Projectile.png"] = [blue](cairo_t* cr, int w, int h) { paintTargetZone(cr, w, h, blue); };
    t["Green Target Projectile.png"] = [green](cairo_t* cr, int w, int h) { paintTargetZone(cr, w, h, green); };
}
