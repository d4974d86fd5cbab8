/*
 * Checks the picture files for properties that the drawing code depends on: presence, size, pixel
 * format, uniform stretch zones, grey tint sources, seamless edges and the look of units,
 * explosions and cursors. Names come from the asset manifest or from tables inside the tests. The
 * pixel tests decode a picture to RGBA, reduce it to a few numbers such as a worst difference or a
 * sum, and compare these with a limit. The cursor test works from manifest heights alone. The
 * tests share no state, so their order does not matter.
 */
#include "DataTestSupport.h"

#include "assets/AssetManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Returns the raw bytes, or an empty vector if the file cannot be opened, so callers have to check
// the size before indexing.
std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Gives the largest difference among the four channels, alpha included, not their sum: (10, 20,
// 30, 255) against (12, 20, 25, 255) gives 5. The bytes are promoted to int before the
// subtraction, so it cannot wrap.
int channelDiff(const unsigned char* a, const unsigned char* b) {
    int d = 0;
    for (int c = 0; c < 4; ++c)
        d = std::max(d, std::abs(a[c] - b[c]));
    return d;
}

}  // namespace

TEST(DataFiles, EveryManifestFileIsInTheDataFolder) {
    for (const AssetEntry& e : assetManifest()) {
        const std::string path = dataPath(folderName(e.folder), e.name);
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        // file_size throws for a missing file, so existence is tested first and 0 stands in. A
        // missing file then shows up as failed expectations, and the loop goes on to the next
        // entry.
        EXPECT_GT(std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0u, 0u) << path;
    }
}

TEST(PictureFiles, EveryPictureIsAnRgbaPngOfItsLayoutSize) {
    for (const AssetEntry& e : assetManifest()) {
        if (e.folder != AssetFolder::Images)
            continue;
        const DecodedPicture p = decodePicture(e.name);
        ASSERT_TRUE(p.error.empty()) << e.name << ": " << p.error;
        EXPECT_EQ(p.width, static_cast<unsigned>(e.width)) << e.name;
        EXPECT_EQ(p.height, static_cast<unsigned>(e.height)) << e.name;
        // Stored as 8-bit RGBA, so nothing is lost or converted on loading:
        // the header chunk holds the bit depth at byte 24 and the colour
        // type (6 = RGBA) at byte 25.
        const std::vector<unsigned char> bytes = readFile(dataPath("Images", e.name));
        // Guards the two reads below. The offsets follow from the PNG layout: 8 signature bytes, 4
        // of chunk length, 4 of chunk type, then width and height with 4 each, which makes 24.
        ASSERT_GT(bytes.size(), 26u) << e.name;
        EXPECT_EQ(bytes[24], 8) << e.name;
        EXPECT_EQ(bytes[25], 6) << e.name;
    }
}

// The game stretches some columns of the sliced panel pictures and tiles
// some rows; those pieces must not change along the stretch, or the frame
// would smear or show seams.
struct UniformPiece {
    const char* picture;
    bool alongX;  // true: columns [from, to) stretch; false: rows [from, to) repeat
    // The range is half-open: 322 to 367 means 45 columns, the last being 367 - 1 = 366.
    int from, to;
    int acrossFrom;  // the rows (or columns) the piece spans; -1 = all
    int acrossTo;
};

TEST(PictureFiles, StretchedAndRepeatedPanelPiecesAreUniform) {
    // A picture has one entry per piece, so it may appear several times. The spans matter where a
    // piece is uniform over part of the picture: in the New Game panel columns 39 to 335 are
    // compared within rows 131 to 380, but columns 315 to 335 over the full height.
    const UniformPiece pieces[] = {
        {"Image Hud Generic Blue.png", true, 322, 367, -1, -1},
        {"Image Hud Generic Blue.png", false, 129, 381, -1, -1},
        {"Image Hud Generic Short Button Blue With Page Buttons.png", true, 380, 422, -1, -1},
        {"Image Hud Generic Short Button Blue With Page Buttons.png", false, 129, 381, -1, -1},
        {"Image Hud Generic v2 Blue.png", true, 322, 367, -1, -1},
        {"Image Hud Generic v2 Red.png", false, 130, 430, -1, -1},
        {"Image Hud Generic v2 Green.png", false, 130, 430, -1, -1},
        {"Image Hud Loading.png", true, 28, 100, -1, -1},
        {"Image Hud Loading.png", false, 31, 97, -1, -1},
        {"Image Hud Help.png", true, 377, 387, -1, -1},
        {"Image Hud Help.png", true, 443, 453, -1, -1},
        {"Image Hud Help.png", false, 138, 168, -1, -1},
        {"Image Hud Map Select - With Page Buttons.png", true, 377, 387, -1, -1},
        {"Image Hud Map Select - With Page Buttons.png", true, 443, 453, -1, -1},
        {"Image Hud Map Select - With Page Buttons.png", false, 138, 168, -1, -1},
        {"Image Hud New Game Blue.png", true, 315, 335, -1, -1},
        {"Image Hud New Game Blue.png", true, 39, 335, 131, 380},
        {"Image Hud New Game Blue.png", false, 131, 293, -1, -1},
        {"Image Hud With 2 Buttons and Text.png", true, 165, 175, -1, -1},
        {"Image Hud With 2 Buttons and Text.png", true, 374, 384, -1, -1},
        {"Image Hud With 2 Buttons and Text.png", false, 126, 132, -1, -1},
        {"Image Hud With 2 Buttons Only.png", true, 165, 175, -1, -1},
        {"Image Hud With 2 Buttons Only.png", true, 374, 384, -1, -1},
        {"Image Hud Top.png", true, 20, 40, -1, -1},
        {"Image Hud Top.png", true, 280, 300, -1, -1},
        {"Image Hud Top.png", true, 378, 398, -1, -1},
        // The move line's body and the selection frame's edges stretch too.
        {"Green Line With Glow.png", true, 11, 204, -1, -1},
        {"Selection Rectangle With Boarder and Glow.png", true, 11, 53, -1, -1},
        {"Selection Rectangle With Boarder and Glow.png", false, 11, 53, -1, -1},
    };
    for (const UniformPiece& u : pieces) {
        const DecodedPicture p = decodePicture(u.picture);
        ASSERT_FALSE(p.rgba.empty()) << u.picture;
        // The axis across the stretch is the other one: rows for a column piece, columns for a row
        // piece.
        const unsigned acrossSize = u.alongX ? p.height : p.width;
        const unsigned a0 = u.acrossFrom < 0 ? 0 : u.acrossFrom, a1 = u.acrossTo < 0 ? acrossSize : u.acrossTo;
        int worst = 0, worstAt = 0, worstAcross = 0;
        for (unsigned a = a0; a < a1; ++a)
            for (int s = u.from; s < u.to; ++s) {
                // The reference is the start of the piece, not the direct neighbour, so a slow
                // gradient cannot slip through. One level per column over 45 columns makes
                // neighbours differ by 1 but the last column by 44.
                const unsigned char* first = u.alongX ? p.at(u.from, a) : p.at(a, u.from);
                const unsigned char* here = u.alongX ? p.at(s, a) : p.at(a, s);
                const int d = channelDiff(first, here);
                // Keeps the place of the worst pixel for the message; on a tie the first one found
                // stays.
                if (d > worst) {
                    worst = d;
                    worstAt = s;
                    worstAcross = static_cast<int>(a);
                }
            }
        // Up to 3 of 255 levels are tolerated in a channel.
        EXPECT_LE(worst, 3) << u.picture << (u.alongX ? " column " : " row ") << worstAt << " at " << worstAcross
                            << " differs from the start of its piece";
    }
}

// Pictures that the game tints must be white or grey, so the tint shows.
TEST(PictureFiles, TintedPicturesAreGrey) {
    for (const AssetEntry& e : assetManifest()) {
        const bool tinted = e.name.rfind("Symbol ", 0) == 0 || e.name.rfind("Background Gas", 0) == 0 ||
                            e.name == "Attack Circle.png" || e.name == "Shield Image.png";
        if (!tinted)
            continue;
        const DecodedPicture p = decodePicture(e.name);
        ASSERT_FALSE(p.rgba.empty()) << e.name;
        int worst = 0;
        size_t visible = 0;
        for (size_t i = 0; i < p.rgba.size(); i += 4) {
            // Nearly transparent pixels are left out, since their colour hardly shows.
            if (p.rgba[i + 3] < 16)
                continue;
            ++visible;
            // Two differences are enough: if red and green, and green and blue, are within 2, then
            // red and blue are within 4. A pixel of (200, 198, 196) gives 2 and passes.
            worst = std::max({worst, std::abs(p.rgba[i] - p.rgba[i + 1]), std::abs(p.rgba[i + 1] - p.rgba[i + 2])});
        }
        EXPECT_LE(worst, 2) << e.name << " is coloured";
        // Without this, a fully transparent picture would pass as grey, because worst would stay
        // 0.
        EXPECT_GT(visible, 0u) << e.name << " is empty";
    }
}

// The backdrop layers are squares that the game turns; their opposite
// edges meet, so the pattern has no seam where they wrap.
TEST(PictureFiles, BackdropLayersTileSeamlessly) {
    for (const char* name :
         {"Background Gas 1.png", "Background Gas 2.png", "Background Stars 1.png", "Background Stars 2.png"}) {
        const DecodedPicture p = decodePicture(name);
        ASSERT_FALSE(p.rgba.empty()) << name;
        double wrapX = 0, stepX = 0, wrapY = 0, stepY = 0;
        // One index walks down the rows and along the columns, which requires the layer to be
        // square.
        for (unsigned i = 0; i < p.height; ++i) {
            wrapX += channelDiff(p.at(0, i), p.at(p.width - 1, i));
            // The change between the first two columns is the yardstick for how much the pattern
            // varies between neighbours anyway; the wrap is judged against it.
            stepX += channelDiff(p.at(0, i), p.at(1, i));
            wrapY += channelDiff(p.at(i, 0), p.at(i, p.height - 1));
            stepY += channelDiff(p.at(i, 0), p.at(i, 1));
        }
        // Averaged per row, the wrap may be twice the normal step plus one level. A mean step of 3
        // allows a mean wrap of 7, and the extra level keeps a flat edge with step 0 from failing
        // over a tiny difference.
        EXPECT_LE(wrapX, 2 * stepX + p.height) << name << " has a seam between its left and right edges";
        EXPECT_LE(wrapY, 2 * stepY + p.width) << name << " has a seam between its top and bottom edges";
        // A single flat colour would pass both seam checks with sums of 0.
        EXPECT_GT(stepX + stepY, 0) << name << " is blank";
    }
}

namespace {

// Counts runs of the yellow stripe colour along one row.
int stripesOnRow(const DecodedPicture& p, unsigned y) {
    int runs = 0;
    bool inside = false;
    for (unsigned x = 0; x < p.width; ++x) {
        const unsigned char* c = p.at(x, y);
        const bool stripe = c[3] > 200 && c[0] > 200 && c[1] > 170 && c[2] < 140;
        // A run is counted where it begins, so its width does not matter. Pixels of no, yes, yes,
        // no, yes give 2, and a stripe at the left edge counts because inside starts out false.
        if (stripe && !inside)
            ++runs;
        inside = stripe;
    }
    return runs;
}

}  // namespace

TEST(PictureFiles, Group1UnitsCarryOneStripeAndGroup2Two) {
    struct Case {
        const char* picture;
        unsigned row;  // a row through the wings or the dome
        int stripes;
    };
    for (const Case& c : {Case{"Ship Group 1.png", 10, 1}, Case{"Ship Group 2.png", 10, 2},
                          Case{"Turret Group 1.png", 10, 1}, Case{"Turret Group 2.png", 10, 2}}) {
        const DecodedPicture p = decodePicture(c.picture);
        ASSERT_FALSE(p.rgba.empty()) << c.picture;
        EXPECT_EQ(stripesOnRow(p, c.row), c.stripes) << c.picture;
    }
}

TEST(PictureFiles, ExplosionFramesGrowAndFade) {
    double previousReach = 0, strongest = 0, last = 0;
    for (int i = 5; i <= 15; ++i) {
        const std::string name = "Explosion " + std::to_string(i) + ".png";
        const DecodedPicture p = decodePicture(name);
        ASSERT_FALSE(p.rgba.empty()) << name;
        // Reach: the radius inside which 90 % of the frame's alpha lies.
        std::vector<double> byRadius(p.width, 0);
        double total = 0;
        for (unsigned y = 0; y < p.height; ++y)
            for (unsigned x = 0; x < p.width; ++x) {
                const double a = p.at(x, y)[3];
                // Measures from the middle of the pixel to the middle of the picture, hence the
                // added 0.5.
                const double r = std::hypot(x + 0.5 - p.width / 2.0, y + 0.5 - p.height / 2.0);
                // Bins are one pixel wide. The clamp puts distances beyond the last bin into it,
                // which can happen when a picture is much taller than wide.
                byRadius[std::min<size_t>(static_cast<size_t>(r), p.width - 1)] += a;
                total += a;
            }
        double sum = 0, reach = 0;
        for (size_t r = 0; r < byRadius.size(); ++r) {
            sum += byRadius[r];
            // With bins of 500, 300, 150 and 50 the total is 1000, the running sum reaches 950 at
            // radius 2, and so reach is 2.
            if (sum >= 0.9 * total) {
                reach = static_cast<double>(r);
                break;
            }
        }
        // The frame is compared with its direct predecessor, and one pixel of shrinking is
        // tolerated.
        EXPECT_GE(reach, previousReach - 1) << name << " is smaller than the frame before it";
        previousReach = reach;
        strongest = std::max(strongest, total);
        last = total;
    }
    // The final frame takes part in strongest too, so a final frame that is itself the strongest
    // fails.
    EXPECT_LT(last, 0.5 * strongest) << "the last explosion frame does not fade";
}

// The game picks the cursor whose height is nearest to 24 pixels per 1080
// lines of the viewport; the three cursors serve 1080, 1440 and 2160 lines.
TEST(PictureFiles, CursorsServeTheCommonDisplayHeights) {
    const int viewportHeights[] = {1080, 1440, 2160};
    for (int i = 0; i < 3; ++i) {
        int chosen = -1;
        double best = 1e9;
        for (int k = 1; k <= 3; ++k) {
            const AssetEntry* e = findPicture("Mouse Cursor Size " + std::to_string(k) + ".png");
            ASSERT_NE(e, nullptr);
            // Both sides are scale factors, and the 24.0 and 1080.0 avoid integer division. For
            // 1440 lines the target is 1.333, which a cursor 32 pixels high would meet exactly.
            const double d = std::fabs(e->height / 24.0 - viewportHeights[i] / 1080.0);
            // The strict comparison lets the lower-numbered cursor win a tie.
            if (d < best) {
                best = d;
                chosen = k;
            }
        }
        EXPECT_EQ(chosen, i + 1) << viewportHeights[i] << " lines";
    }
}
