#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Drawing helpers shared by the picture painters: colours of the HUD's three
// schemes, a fixed-seed random generator, seamless noise, glowing strokes and
// text through FreeType. Everything is deterministic so that every build
// writes the same bytes.

struct Rgba {
    double r, g, b, a;
    Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Rgba mix(const Rgba& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};

// HUD scheme colours: 0 red, 1 green, 2 blue; the edges glow in these.
Rgba schemeEdge(int scheme);
Rgba schemeFill(int scheme);
const Rgba kPanelFill = {0.025, 0.05, 0.10, 0.80};
const Rgba kWhite = {1, 1, 1, 1};

void setColour(cairo_t* cr, const Rgba& c);

// xorshift generator with a fixed seed per picture.
class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) { next(); }
    uint64_t next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    uint64_t state;
};

// Value noise on a grid that wraps, so pictures made from it tile seamlessly.
class PeriodicNoise {
public:
    PeriodicNoise(int period, uint64_t seed);
    double at(double x, double y) const;  // x, y in grid cells; result 0..1
    // Sum of octaves; the base grid has `period` cells over the picture side.
    double fbm(double u, double v, int octaves, double gain = 0.5) const;

private:
    int period;
    std::vector<double> values;
};

// Path helpers (cairo coordinates: y down).
struct Pt {
    double x, y;
};
void polygonPath(cairo_t* cr, const std::vector<Pt>& points);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Strokes the current path with a soft glow around a bright core and keeps
// the path.
void glowStroke(cairo_t* cr, const Rgba& colour, double coreWidth, double glowWidth, double glowAlpha = 0.35);

// A radial blob: colour at the centre fading to transparent at radius.
void radialGlow(cairo_t* cr, double cx, double cy, double radius, const Rgba& colour, double innerFraction = 0.0);

// Text drawn with DejaVu Sans through FreeType. `px` is the em size in pixels.
enum class FontStyle { Regular, Bold };
void selectFont(cairo_t* cr, FontStyle style, double px);
double textWidth(cairo_t* cr, const std::string& text);
void drawText(cairo_t* cr, const std::string& text, double x, double baseline, const Rgba& colour);
void drawTextCentred(cairo_t* cr, const std::string& text, double cx, double baseline, const Rgba& colour);
std::string dejaVuPath(FontStyle style);

// Painters draw one picture into a cleared ARGB surface of the manifest size.
using Painter = std::function<void(cairo_t* cr, int width, int height)>;
using PainterTable = std::map<std::string, Painter>;

void addHudPainters(PainterTable& table);
void addSymbolPainters(PainterTable& table);
void addCombatPainters(PainterTable& table);
void addSpacePainters(PainterTable& table);
void addScreenPainters(PainterTable& table);

const PainterTable& painters();

// Renders a picture of the manifest by name at its own size; the caller owns
// the surface. Used to write files and to compose screenshots.
cairo_surface_t* renderPicture(const std::string& name);
// Frees the pictures that renderPicture keeps for reuse (call once all drawing is done).
void releasePictureCache();

// Draws `name` scaled by `scale` with its centre at (cx, cy), turned by angle
// (radians, cairo's clockwise sense), with an alpha.
void drawPictureAt(cairo_t* cr, const std::string& name, double cx, double cy, double scale, double angle = 0,
                   double alpha = 1.0);
