// Title furniture and the guide's screenshots. The screenshots are
// illustrations of the navigation and combat screens composed from the
// game's own pictures at the guide's scale (1024 of 1920 pixels).

#include "assetgen/Draw.h"

#include "assets/AssetManifest.h"

#include <cmath>
#include <string>

namespace {

// Screenshot scale: 1024 picture pixels for the 1920 reference pixels.
const double kShot = 1024.0 / 1920.0;

// Reference pixels (origin at the screen centre, y up) to screenshot pixels.
double sx(double rx) { return (rx + 960) * kShot; }
// The flip turns the reference's upward y into the picture's downward one: sy(540) is 0 and
// sy(-540) is 576. Like sx, this is for positions; a length is multiplied by kShot alone, or the
// centre offset would be added to it.
double sy(double ry) { return (540 - ry) * kShot; }

// Draws a picture with its top-left corner at reference (rx, ry), scaled
// in x and y by the given factors on top of the screenshot scale.
void drawTopLeft(cairo_t* cr, const std::string& name, double rx, double ry, double scaleX = 1, double scaleY = 1,
                 double alpha = 1) {
    // The surface is owned here, as wherever this file calls renderPicture, and has to be
    // destroyed after use.
    cairo_surface_t* s = renderPicture(name);
    cairo_save(cr);
    // Moving before scaling keeps the offset in screenshot pixels and pins the top-left corner, so
    // the scale factors grow the picture right and down from it. healthBar relies on this to
    // shorten a bar from its right end.
    cairo_translate(cr, sx(rx), sy(ry));
    cairo_scale(cr, kShot * scaleX, kShot * scaleY);
    cairo_set_source_surface(cr, s, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source and
    // again for each new one.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// Draws a picture centred at reference (rx, ry), turned counter-clockwise
// by `angle` (the game's sense) and scaled to `size` reference pixels wide
// (0: its own size).
void drawCentred(cairo_t* cr, const std::string& name, double rx, double ry, double angle = 0, double size = 0,
                 double alpha = 1) {
    const AssetEntry* e = findPicture(name);
    // Without a size the manifest entry is not read. With one, the manifest width turns the wanted
    // width into a scale, and the height follows in proportion.
    const double scale = size > 0 ? size / e->width : 1.0;
    // The angle changes sign because y grows downwards in the picture, where a positive turn runs
    // clockwise.
    drawPictureAt(cr, name, sx(rx), sy(ry), scale * kShot, -angle, alpha);
}

// Tinted picture (white pictures take the colour, as the game's shader
// multiplies it in).
void drawTinted(cairo_t* cr, const std::string& name, double cx, double cy, double scale, double angle,
                const Rgba& colour) {
    // Unlike the two helpers above, this one takes screenshot pixels, a finished scale and cairo's
    // clockwise angle. Callers apply sx, sy, kShot and any sign change themselves.
    cairo_surface_t* s = renderPicture(name);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    setColour(cr, colour);
    // The mask uses just the picture's alpha: the colour comes from the source set above, and the
    // picture's own colours are ignored. The half-size offsets put its centre on the point that it
    // turns about.
    cairo_mask_surface(cr, s, -w / 2.0, -h / 2.0);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// Draws a sliced picture: source cuts to target cuts, each cell stretched.
void drawSliced(cairo_t* cr, const std::string& name, const std::vector<double>& srcX, const std::vector<double>& dstX,
                const std::vector<double>& srcY, const std::vector<double>& dstY, double rx, double ry) {
    cairo_surface_t* s = renderPicture(name);
    for (size_t i = 0; i + 1 < srcX.size(); ++i)
        for (size_t j = 0; j + 1 < srcY.size(); ++j) {
            const double sw = srcX[i + 1] - srcX[i], sh = srcY[j + 1] - srcY[j];
            const double dw = dstX[i + 1] - dstX[i], dh = dstY[j + 1] - dstY[j];
            // Repeating a target cut folds a column or row away. The rewards panel does so with
            // target x cuts 0, 0 and its last y cuts 399, 399. Skipping such cells also avoids
            // dividing by an empty source span and scaling by zero.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
                continue;
            // Each cell needs its own save and restore, because a clip can only shrink and the
            // next cell would otherwise be cut by this one. The clip matters since the paint below
            // would fill far more than the cell.
            cairo_save(cr);
            cairo_rectangle(cr, sx(rx + dstX[i]), sy(ry - dstY[j]), dw * kShot, dh * kShot);
            cairo_clip(cr);
            cairo_translate(cr, sx(rx + dstX[i]), sy(ry - dstY[j]));
            // The scale is target span over source span. In the top strip the source columns
            // 20..40 land on 20..316, a stretch of 296 / 20 = 14.8 before kShot, while 40..280
            // lands on 316..556 and keeps its size.
            cairo_scale(cr, dw / sw * kShot, dh / sh * kShot);
            // The negative offset brings the cell's source corner to the origin, which the
            // translation has already put on the target corner.
            cairo_set_source_surface(cr, s, -srcX[i], -srcY[j]);
            // Padding repeats the border pixels, so stretched cells at the picture's rim do not
            // fade into transparency when filtered.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    cairo_surface_destroy(s);
}

void textCentred(cairo_t* cr, const std::string& t, double left, double width, double ryTop, double px,
                 const Rgba& colour) {
    // Both the font size and the drop below the field's top follow from px. For 26 the font is 26
    // * 0.86 * kShot, about 11.9 screenshot pixels, and the text's y lies 20.8 reference pixels
    // below ryTop.
    selectFont(cr, FontStyle::Regular, px * 0.86 * kShot);
    drawTextCentred(cr, t, sx(left + width / 2), sy(ryTop - px * 0.8), colour);
}

const Rgba kBlueText = {0.61, 0.78, 0.99, 1};

// Opaque black goes down first and wipes the whole picture, so a shot has to call this before it
// draws anything else.
void backdrop(cairo_t* cr, const Rgba& gas1, const Rgba& gas2, double a0, double a1) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // The square has to cover the screen at any angle. The diagonal of 1920 by 1080 is about 2203,
    // so a side of 2269 leaves no bare corners. The divisors 1024 and 2048 below stand for the
    // pictures' own widths and must match them.
    const double side = 2269 * kShot;
    drawTinted(cr, "Background Gas 1.png", sx(0), sy(0), side / 1024, a0, gas1);
    drawTinted(cr, "Background Gas 2.png", sx(0), sy(0), side / 1024, a1, gas2);
    drawPictureAt(cr, "Background Stars 1.png", sx(0), sy(0), side / 2048, a0 * 0.7);
    drawPictureAt(cr, "Background Stars 2.png", sx(0), sy(0), side / 2048, a1 * 1.3);
}

// Takes the top-left corner of the plate picture, margin included. paintSmallButton's symbol box
// ends at shape x 56 plus a margin of 7, hence the caption field from 63 and the symbol centred at
// 35, halfway between 7 and 63.
void smallButton(cairo_t* cr, const std::string& caption, const std::string& symbol, double rx, double ry) {
    drawTopLeft(cr, "Button Small Not Hilighted.png", rx, ry);
    drawTinted(cr, symbol, sx(rx + 10 + 25), sy(ry - 10 - 20), kShot, 0, kBlueText);
    textCentred(cr, caption, rx + 63, 164, ry - 16, 26, kBlueText);
}

void smallLabel(cairo_t* cr, const std::string& plate, const std::string& icon, const std::string& label,
                const std::string& value, double rx, double ry) {
    drawTopLeft(cr, plate, rx, ry);
    drawTinted(cr, icon, sx(rx + 10 + 20), sy(ry - 10 - 16), kShot, 0, kBlueText);
    // An empty value selects the plate with one text field. Otherwise the caption field ends at 55
    // + 173 = 228, just before the divider that the Style 2 plate has at 229, and the value starts
    // at 231. The caller has to pass the plate that matches.
    if (value.empty()) {
        textCentred(cr, label, rx + 54, 218, ry - 13, 26, kBlueText);
    } else {
        textCentred(cr, label, rx + 55, 173, ry - 13, 26, kBlueText);
        textCentred(cr, value, rx + 231, 42, ry - 13, 26, kBlueText);
    }
}

// The top strip with its buttons and counters; the strip is 72 high.
void topHud(cairo_t* cr, int rounds, int lives, int coins) {
    // One row of 72 keeps the height unstretched. The outer target cuts 0 and 1920 span the
    // screen, and the strip goes down before the buttons and labels that lie on it.
    drawSliced(cr, "Image Hud Top.png", {0, 20, 40, 280, 300, 378, 398, 418}, {0, 20, 316, 556, 692, 770, 1900, 1920},
               {0, 72}, {0, 72}, -960, 540);
    smallButton(cr, "Menu", "Symbol Button Small Menu.png", -960 + 18, 540 - 2);
    smallButton(cr, "Guide", "Symbol Button Small Help.png", -960 + 294, 540 - 2);
    // The difficulty label passes an empty value and so uses the single-field plate. The four
    // labels sit 297 pixels apart: 728, 1025, 1322 and 1619 from the left edge.
    smallLabel(cr, "Label Small Not Hilighted.png", "Symbol Label Small Difficulty 1.5.png", "Easy 1", "", -960 + 728,
               540 - 6);
    smallLabel(cr, "Label Small Style 2 Not Hilighted.png", "Symbol Label Small Rounds.png", "Rounds",
               std::to_string(rounds), -960 + 1025, 540 - 6);
    smallLabel(cr, "Label Small Style 2 Not Hilighted.png", "Symbol Label Small Lives.png", "Lives",
               std::to_string(lives), -960 + 1322, 540 - 6);
    smallLabel(cr, "Label Small Style 2 Not Hilighted.png", "Symbol Label Small Coins.png", "Coins",
               std::to_string(coins), -960 + 1619, 540 - 6);
}

struct MapPoint {
    // Map units, not pixels; navigationShot multiplies them by 162 and shifts y by -30.
    double x, y;
    int kind;  // 0 regular, 1 possible exit, 2 start
    bool unlocked;
};

// Later drawing covers earlier drawing, so the order is backdrop, lines, points, hover card,
// rewards panel and top strip.
void navigationShot(cairo_t* cr) {
    backdrop(cr, Rgba{0, 1, 1, 0.5}, Rgba{1, 0, 1, 0.5}, 0.4, 2.1);
    // clang-format off
    // A fourteen-point map like the branched layouts, 162 pixels per unit.
    const std::vector<MapPoint> pts = {{-2.5, 0, 2, true},   {-1.5, 1, 0, true},  {-1.5, -1, 0, true},
                                       {-0.5, 1, 0, true},   {-0.5, -1, 0, false}, {0.5, 1.5, 0, false},
                                       {0.5, 0.5, 0, false}, {0.5, -0.5, 0, false}, {0.5, -1.5, 0, false},
                                       {1.5, 1.5, 0, false}, {1.5, 0.5, 0, false}, {1.5, -1, 0, false},
                                       {2.5, 1.5, 1, false}, {2.5, 0.5, 1, false}, {2.5, -1, 1, false}};
    // Each pair holds indices into pts. Inserting or reordering points therefore shifts these
    // links, the discovered test on 4, 5 and 6 below, and the point that the card belongs to.
    const std::vector<std::pair<int, int>> links = {{0, 1},  {0, 2},  {1, 3},  {2, 4},  {3, 5},  {3, 6},
                                                    {4, 7},  {4, 8},  {5, 9},  {6, 10}, {8, 11}, {9, 12},
                                                    {10, 13}, {11, 14}};
    // clang-format on
    const double unit = 162, oy = -30;
    for (auto [a, b] : links) {
        const MapPoint& p = pts[a];
        const MapPoint& q = pts[b];
        // The vertical shift oy cancels out in the difference and is added just to the midpoint.
        // Link 0-1 gives dx = dy = 162, a length of about 229 and a midpoint of (-324, 51).
        const double dx = (q.x - p.x) * unit, dy = (q.y - p.y) * unit;
        const double len = std::sqrt(dx * dx + dy * dy);
        const bool thick = p.unlocked || q.unlocked;
        if (!thick)
            continue;  // lines to hidden points are not shown yet
        const std::string name = thick ? "Star Map Connection Line Thick.png" : "Star Map Connection Line Thin.png";
        cairo_surface_t* s = renderPicture(name);
        const int h = cairo_image_surface_get_height(s);
        cairo_save(cr);
        cairo_translate(cr, sx((p.x + q.x) / 2 * unit), sy((p.y + q.y) / 2 * unit + oy));
        cairo_rotate(cr, -std::atan2(dy, dx));
        // The line picture is taken as 32 wide: its length is stretched to reach both points while
        // its thickness keeps the plain screenshot scale. The offset of -16 below centres it on
        // the midpoint.
        cairo_scale(cr, len / 32 * kShot, kShot);
        cairo_set_source_surface(cr, s, -16, -h / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(s);
    }
    for (size_t i = 0; i < pts.size(); ++i) {
        const MapPoint& p = pts[i];
        const double x = p.x * unit, y = p.y * unit + oy;
        // Points 4, 5 and 6 are locked but linked to the unlocked points 2 and 3, so they show as
        // reachable. If links or unlocked flags change, this list has to follow.
        const bool discovered = p.unlocked || i == 4 || i == 5 || i == 6;
        if (p.kind == 1)
            drawCentred(cr, "Star Map Point Possible Exit Small.png", x, y);
        else if (discovered && !p.unlocked) {
            // The faded large picture goes first and forms a halo behind the small one, setting a
            // reachable point apart from an unlocked one.
            drawCentred(cr, "Star Map Point Regular Large.png", x, y, 0, 0, 0.75);
            drawCentred(cr, "Star Map Point Regular Small.png", x, y);
        } else if (discovered || p.kind == 2)
            drawCentred(cr, "Star Map Point Regular Small.png", x, y);
        else
            drawCentred(cr, "Star Map Point Regular Small.png", x, y, 0, 0, 0.25);
    }
    // The hover card over point 6.
    const double px = 0.5 * unit, py = 0.5 * unit + oy;
    // Point 6 lies at (81, 51), which puts the card's top-left corner at (-91, 117). Everything on
    // the card is placed from this corner.
    const double cx = px - 172, cy = py + 66;
    drawTopLeft(cr, "Image Hud Star Map Popup.png", cx, cy);
    drawTinted(cr, "Symbol Label Small Unknown.png", sx(cx + 48 + 20), sy(cy - 14 - 16), kShot, 0, kBlueText);
    textCentred(cr, "Unknown", cx + 117, 170, cy - 17, 26, kBlueText);
    smallButton(cr, "Play", "Symbol Button Small Play.png", cx + 38, cy - 57);
    // The rewards panel at the bottom left (its left column folded away).
    drawSliced(cr, "Image Hud Loading.png", {0, 28, 100, 128}, {0, 0, 298, 326}, {0, 31, 97, 127}, {0, 31, 399, 399},
               -960, -540 + 389);
    // The two arrays run in parallel and the loop's 8 must match their length. Each entry serves
    // both as the visible label and as part of the symbol's picture name, so rewording a label
    // also changes the picture asked for.
    const char* icons[] = {"Reveal", "Swap", "- Life", "+ Life", "- Coin", "+ Coin", "Shop", "Random"};
    const int counts[] = {1, 1, 2, 3, 1, 2, 1, 2};
    for (int i = 0; i < 8; ++i)
        smallLabel(cr, "Label Small Style 2 Not Hilighted.png", std::string("Symbol Label Small ") + icons[i] + ".png",
                   icons[i], std::to_string(counts[i]), -960 + 18, -540 + 389 - 13 - 47 * i);
    topHud(cr, 3, 11, 1);
}

// Ships, turrets and the station as the round draws them.
struct ShipPose {
    // Position in reference pixels with y up; the angle is in radians, counter-clockwise from
    // pointing right.
    double x, y, angle;
    int group;
    // Remaining health as a fraction, used directly as the bar's horizontal scale.
    double hp;
};

void station(cairo_t* cr, bool fighting) {
    const double cyRef = -36;  // the field centre, half the top strip below the screen centre
    drawCentred(cr, "Space Station.png", 0, cyRef);
    drawCentred(cr, "Activation Timer.png", 0, cyRef + 16);
    drawCentred(cr, "Activation Damage.png", 0, cyRef - 14);
    const char* symbols[] = {"Symbol Purple Bolt.png", "Symbol Shield.png"};
    for (int group = 1; group <= 2; ++group)
        for (int i = 0; i < 4; ++i) {
            // Group 1 takes the upper half of the ring at 22.5, 67.5, 112.5 and 157.5 degrees, and
            // group 2 mirrors it below. combatShot repeats these angles and the radius of 95 for
            // its targets and health bars, so they have to change together.
            const double a = (group == 1 ? 1 : -1) * (i * 0.25 + 0.125) * M_PI;
            const double x = 95 * std::cos(a), y = cyRef + 95 * std::sin(a);
            // In the fighting shot the turret at -67.5 degrees is a wreck. The continue below
            // leaves it without base, symbol and number, so the 3 of group 2 is missing there.
            const bool wrecked = fighting && group == 2 && i == 1;
            if (wrecked) {
                drawCentred(cr, "Turret Base Destroyed 2.png", x, y, a, 99.17);
                continue;
            }
            drawCentred(cr, "Turret Base Intact.png", x, y, 0, 56);
            drawCentred(cr, group == 1 ? "Turret Group 1.png" : "Turret Group 2.png", x, y, a);
            // drawTinted takes cairo's angle, so the sign is changed here, whereas drawCentred
            // does it for the turret above. The added half turn points the symbol opposite to the
            // turret's outward direction.
            drawTinted(cr, symbols[group - 1], sx(x), sy(y), kShot, -(a + M_PI), kWhite.withAlpha(0.9));
            selectFont(cr, FontStyle::Bold, 20 * kShot);
            // The numbers count down from 4 to 1 as i rises, on an inner circle of radius 46. The
            // 9 pixels lower the text so that it sits around that point instead of above it.
            drawTextCentred(cr, std::to_string(4 - i), sx(46 * std::cos(a)), sy(46 * std::sin(a) + cyRef - 9),
                            Rgba{0.2, 0.2, 0.2, 1});
        }
    // The attack circle, tinted as the game tints it.
    drawTinted(cr, "Attack Circle.png", sx(0), sy(cyRef), 794.0 / 800 * kShot, 0, Rgba{1.0, 0.33, 0.33, 0.5});
}

// The grey bar shows through where health is lost, because the coloured one starts at the same
// corner and is narrowed by hp. Keep hp above 0 and at most 1: a zero scale puts the cairo context
// into an error state that stops all later drawing, and more than 1 overruns the grey bar.
void healthBar(cairo_t* cr, double x, double y, double hp, bool ship) {
    drawTopLeft(cr, "Health Bar Grey.png", x - 28, y + 3.5);
    drawTopLeft(cr, ship ? "Health Bar Blue.png" : "Health Bar Red.png", x - 28, y + 3.5, hp, 1);
}

void ships(cairo_t* cr, const std::vector<ShipPose>& poses) {
    for (const ShipPose& s : poses) {
        drawCentred(cr, s.group == 1 ? "Ship Group 1.png" : "Ship Group 2.png", s.x, s.y, s.angle);
        healthBar(cr, s.x, s.y + 45, s.hp, true);
    }
}

void combatShot(cairo_t* cr) {
    backdrop(cr, Rgba{1, 0, 0, 1}, Rgba{0, 0, 1, 0.5}, 1.3, 4.0);
    station(cr, true);
    // The beams below pick their ships by index, 0 and 3, so the order of this list matters.
    const std::vector<ShipPose> poses = {{-330, 150, -0.45, 1, 0.8},  {-250, 260, -0.85, 1, 1.0},
                                         {-380, 40, -0.2, 1, 0.55},   {-300, -170, 0.5, 2, 0.9},
                                         {-200, -290, 0.95, 2, 0.35}, {-390, -60, 0.1, 2, 1.0}};
    // Lasers from two ships onto turrets, and turret fire on the way back.
    auto beam = [cr](const ShipPose& s, double tx, double ty, const std::string& name, double h) {
        // The beam starts 24.75 pixels ahead of the ship's centre along its heading. For the first
        // ship, at (-330, 150) with angle -0.45, that is about (-307.7, 139.2).
        const double mx = s.x + 24.75 * std::cos(s.angle), my = s.y + 24.75 * std::sin(s.angle);
        const double dx = tx - mx, dy = ty - my, len = std::sqrt(dx * dx + dy * dy);
        cairo_surface_t* b = renderPicture(name);
        const int bh = cairo_image_surface_get_height(b);
        cairo_save(cr);
        cairo_translate(cr, sx(mx), sy(my));
        cairo_rotate(cr, -std::atan2(dy, dx));
        // The beam picture is taken as 128 long and stretched to the target, while its height is
        // brought to h reference pixels whatever its own height. The source offset below puts the
        // middle of its left end on the muzzle.
        cairo_scale(cr, len / 128 * kShot, h / bh * kShot);
        cairo_set_source_surface(cr, b, 0, -bh / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(b);
        drawCentred(cr, "Explosion 7.png", tx, ty, 0, 26);
    };
    // Must equal the centre used in station, since the targets and turret bars here are worked out
    // from it again.
    const double cyRef = -36;
    // 0.875 of pi is the last turret of group 1, from 3 * 0.25 + 0.125; the second beam uses the
    // negative angle for its mirror image in group 2.
    beam(poses[0], 95 * std::cos(0.875 * M_PI) + 18, cyRef + 95 * std::sin(0.875 * M_PI), "Laser Beam Single Blue.png",
         12);
    beam(poses[3], 95 * std::cos(-0.875 * M_PI) + 16, cyRef + 95 * std::sin(-0.875 * M_PI) - 4,
         "Laser Beam Double Blue.png", 15);
    // The ships come after the beams, so their hulls lie over the beam starts.
    ships(cr, poses);
    drawCentred(cr, "Energy Orb Red.png", -200, 90, 0, 9 * 1.2);
    drawCentred(cr, "Energy Orb Red.png", -170, 70, 0, 9 * 1.2);
    drawCentred(cr, "Purple Energy Bolt.png", -160, -120, 0.4 + M_PI, 36);
    drawCentred(cr, "Mine Explosive.png", 150, -230, 0.3, 18);
    drawCentred(cr, "Mine Explosive.png", 210, -160, 1.0, 18);
    drawCentred(cr, "Explosion 9.png", 95 * std::cos(-0.625 * M_PI), cyRef + 95 * std::sin(-0.625 * M_PI), 0, 84);
    for (int i = 0; i < 4; ++i) {
        const double a = (i * 0.25 + 0.125) * M_PI;
        // Just the upper four turrets get bars, 29 pixels above their centres, with health falling
        // through 1.0, 0.8, 0.6 and 0.4.
        healthBar(cr, 95 * std::cos(a), cyRef + 95 * std::sin(a) + 29, 1.0 - 0.2 * i, false);
    }
    topHud(cr, 5, 9, 2);
}

void startingRoundShot(cairo_t* cr) {
    backdrop(cr, Rgba{0, 1, 0, 0.5}, Rgba{1, 0.5, 0, 0.5}, 2.6, 0.9);
    station(cr, false);
    const double fy = -36;
    std::vector<ShipPose> poses;
    for (int group = 1; group <= 2; ++group)
        for (int k = 0; k < 3; ++k) {
            const double s = group == 1 ? 1 : -1;
            // The extra 126 keeps the groups apart around the field centre: group 1 stands at y
            // 90, 216 and 342, group 2 at -162, -288 and -414. Group 1 is pushed first, and the
            // order loop below counts on finding it at indices 0 to 2.
            poses.push_back({-497, fy + s * (k * 126 + 126), 0, group, 1.0});
        }
    // Group 1 has orders: move lines to a formation and the green markers;
    // group 2 is being selected with a rectangle.
    for (int k = 0; k < 3; ++k) {
        const ShipPose& s = poses[k];
        // The targets form a slanted column at (-300, 24), (-280, 94) and (-260, 164).
        const double tx = -300 + k * 20, ty = fy + 60 + k * 70;
        const double dx = tx - s.x, dy = ty - s.y, len = std::sqrt(dx * dx + dy * dy);
        cairo_surface_t* l = renderPicture("Green Line With Glow.png");
        cairo_save(cr);
        cairo_translate(cr, sx(s.x), sy(s.y));
        cairo_rotate(cr, -std::atan2(dy, dx));
        // The line picture is taken as 215 long. For the first ship the distance is about 207.8, a
        // scale of 0.97. The offset of -11.5 below centres its thickness on the path.
        cairo_scale(cr, len / 215 * kShot, kShot);
        cairo_set_source_surface(cr, l, 0, -11.5);
        cairo_paint_with_alpha(cr, 0.5);
        cairo_restore(cr);
        cairo_surface_destroy(l);
        drawCentred(cr, "Green Target.png", tx, ty, 0, 0, 0.6);
        drawCentred(cr, "Ship Selection Circle.png", s.x, s.y, 0, 72);
    }
    ships(cr, poses);
    // The selection rectangle around group 2, as a sliced frame.
    const double l = -560, t = fy - 80, r = -430, b = fy - 430;
    // The rectangle is 130 by 350 and encloses the three ships of group 2 at x -497. The frame
    // starts 11 pixels outside it and ends 11 beyond, so the picture's inner cuts fall exactly on
    // its sides and the border keeps its width.
    const double w = r - l, h = t - b;
    drawSliced(cr, "Selection Rectangle With Boarder and Glow.png", {0, 11, 53, 64}, {0, 11, 11 + w, 22 + w},
               {0, 11, 53, 64}, {0, 11, 11 + h, 22 + h}, l - 11, t + 11);
    topHud(cr, 1, 17, 0);
}

void paintTitle(cairo_t* cr, int w, int h) {
    // The game's name in wide metallic capitals with a blue glow and a thin
    // orbit line under it.
    const std::string title = "VELMORA";
    // The font has to be selected before measuring, as textWidth depends on it.
    selectFont(cr, FontStyle::Bold, 150);
    const double spacing = 22;
    double total = 0;
    for (char ch : title)
        total += textWidth(cr, std::string(1, ch)) + spacing;
    // The loop adds a gap after every letter; the last one is taken off so that the word is
    // centred by its visible width.
    total -= spacing;
    double x = (w - total) / 2;
    const double baseline = 148;
    cairo_new_path(cr);
    for (char ch : title) {
        cairo_move_to(cr, x, baseline);
        cairo_text_path(cr, std::string(1, ch).c_str());
        x += textWidth(cr, std::string(1, ch)) + spacing;
    }
    // Filling consumes the path, so a copy is kept for the thin outline drawn last. The fill in
    // turn relies on glowStroke leaving the path in place, and it covers the inner half of the
    // glow.
    cairo_path_t* path = cairo_copy_path(cr);
    glowStroke(cr, Rgba{0.35, 0.65, 1.0, 0.9}, 2, 22, 0.35);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, baseline - 110, 0, baseline);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    // The stops at 0.48 and 0.52 lie about 4 pixels apart on the 110-pixel run, which makes the
    // sharp horizon of polished metal halfway up the letters.
    cairo_pattern_add_color_stop_rgba(g, 0.48, 0.78, 0.88, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.52, 0.45, 0.6, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.85, 1, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0.9, 0.95, 1, 0.9);
    cairo_stroke(cr);
    cairo_path_destroy(path);
    // Orbit line.
    cairo_new_path(cr);
    // The scale turns a unit circle into a flat ellipse, and it is undone before stroking so that
    // the line keeps an even width. With y downwards, the arc from 0.05 to 0.95 of pi is the lower
    // half.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h - 26);
    cairo_scale(cr, w * 0.46, 14);
    cairo_arc(cr, 0, 0, 1, 0.05 * M_PI, 0.95 * M_PI);
    cairo_restore(cr);
    glowStroke(cr, Rgba{0.55, 0.8, 1.0, 0.9}, 1.5, 8, 0.5);
    cairo_new_path(cr);
    // The bright spot sits on the orbit line: at 0.3 of the width from the centre the ellipse is
    // about 10.6 below its own centre, close to h - 16.
    radialGlow(cr, w / 2.0 + w * 0.3, h - 16, 10, Rgba{0.8, 0.9, 1, 1});
}

void paintVersionPlate(cairo_t* cr, int w, int h) {
    const Rgba edge = schemeEdge(2);
    polygonPath(cr, {{18, 6}, {w - 6.0, 6}, {w - 6.0, h - 18.0}, {w - 18.0, h - 6.0}, {6, h - 6.0}, {6, 18}});
    setColour(cr, kPanelFill.withAlpha(0.75));
    cairo_fill_preserve(cr);
    glowStroke(cr, edge.withAlpha(0.8), 1.2, 8, 0.3);
    cairo_new_path(cr);
    // Emblem in the 66 pixels before the text field.
    polygonPath(cr, {{36, 14}, {52, 30}, {36, 46}, {20, 30}});
    glowStroke(cr, edge.mix(kWhite, 0.4), 2, 6, 0.4);
    cairo_new_path(cr);
    // Shares the centre (36, 30) of the diamond above; move both together.
    radialGlow(cr, 36, 30, 5, edge.mix(kWhite, 0.6));
}

void paintLogo(cairo_t* cr, int, int h) {
    // The maker's mark: six moons on an orbit around a bright core.
    const double cx = 52, cy = h / 2.0;
    // cairo_arc joins the arc to any current point with a straight line, so leftovers of an
    // earlier path have to be cleared first.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 34, 0, 2 * M_PI);
    glowStroke(cr, Rgba{0.55, 0.78, 1.0, 0.9}, 2, 8, 0.4);
    cairo_new_path(cr);
    radialGlow(cr, cx, cy, 16, Rgba{1.0, 0.85, 0.55, 1}, 0.3);
    for (int i = 0; i < 6; ++i) {
        // Starting at minus a quarter turn puts the first moon at the top, and the others follow
        // clockwise every 60 degrees. The radius of 34 repeats that of the orbit circle.
        const double a = i * M_PI / 3 - M_PI / 2;
        radialGlow(cr, cx + 34 * std::cos(a), cy + 34 * std::sin(a), 6, Rgba{0.85, 0.92, 1.0, 1}, 0.4);
    }
    selectFont(cr, FontStyle::Bold, 31);
    drawText(cr, "SIX MOONS", 100, cy + 2, Rgba{0.9, 0.95, 1, 1});
    selectFont(cr, FontStyle::Regular, 19);
    drawText(cr, "W O R K S H O P", 101, cy + 27, Rgba{0.6, 0.78, 1, 1});
}

}  // namespace

// The three screenshot lambdas ignore the picture size, since kShot fixes their layout at 1024 by
// 576. Their parts are fetched by name when a shot is painted, so renaming a key such as the small
// button's in addHudPainters means changing the string here too.
void addScreenPainters(PainterTable& t) {
    t[kTitlePictureName] = paintTitle;
    t["Game Version Number.png"] = paintVersionPlate;
    t["Company Logo - For Main Menu.png"] = paintLogo;
    t["Tutorial Navigation Screenshot Main.png"] = [](cairo_t* cr, int, int) { navigationShot(cr); };
    t["Tutorial Combat Screenshot Main.png"] = [](cairo_t* cr, int, int) { combatShot(cr); };
    t["Tutorial Combat Screenshot Starting a Round.png"] = [](cairo_t* cr, int, int) { startingRoundShot(cr); };
}
