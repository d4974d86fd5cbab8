/*
 * Builds sliced HUD panels from test pictures and checks their size, mesh, repeat count and drawn
 * pixels against worked values. The fixture supplies the GL context and the data folder, and a
 * panel takes its picture by name when it is constructed, so the picture has to be written first.
 * Some tests read the panel's fields or read its vertex and index buffers back, and others draw it
 * and count or probe pixels. Positions are in units of half the 1080 pixel screen height from the
 * centre, so a panel drawn at (-16/9, 1) starts in the screen's top-left corner.
 */
#include "platform/Log.h"
#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ImageHud3x3.h"
#include "render/ImageHudGenericV2.h"
#include "render/ImageHudHelp.h"
#include "render/ImageHudLoading.h"
#include "render/ImageHudMapSelect.h"
#include "render/ImageHudNewGame.h"
#include "render/ImageHudTop.h"
#include "render/ImageHudWith2ButtonsAndText.h"
#include "render/ImageHudWith2ButtonsOnly.h"
#include "render/ImageRect.h"
#include "render/PngLoader.h"
#include "support/GlTestContext.h"
#include "support/TestEnvironment.h"

#include <cmath>
#include <functional>
#include <glad/gl.h>
#include <gtest/gtest.h>
#include <lodepng.h>
#include <memory>
#include <set>
#include <utility>

namespace {
// Packed with red in the highest byte and alpha in the lowest. writePicture and colourAt take the
// bytes apart in the same order.
const std::uint32_t red = 0xff0000ffu, green = 0x00ff00ffu, blue = 0x0000ffffu;

// Sliced panels against a real GL context, with pictures of the game's panel sizes (one
// flat colour each) written into a temporary data folder.
class ImageHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to make
        // GL calls without a context.
        ASSERT_TRUE(gl.ready()) << "needs a display with OpenGL 3.3 (the test command starts Xvfb)";
        openLog();
        gl.clear();
    }
    // The store is shared between tests, while the context belongs to one fixture. TearDown runs
    // before the members are destroyed, so the GL objects are deleted while their context still
    // exists.
    void TearDown() override { GraphicsResources::shared().deleteAll(); }

    void writePanelPictures() {
        const struct {
            const char* name;
            unsigned w, h;
        } pictures[] = {
            {"Image Hud Generic Blue.png", 512, 462},
            {"Image Hud Generic v2 Blue.png", 512, 512},
            {"Image Hud Loading.png", 128, 127},
            {"Image Hud Help.png", 493, 249},
            {"Image Hud Map Select - With Page Buttons.png", 493, 249},
            {"Image Hud New Game Blue.png", 411, 380},
            {"Image Hud With 2 Buttons and Text.png", 514, 228},
            {"Image Hud With 2 Buttons Only.png", 514, 228},
            {"Image Hud Top.png", 418, 72},
        };
        for (const auto& p : pictures)
            data.writePng(p.name, p.w, p.h, red);
    }

    // A picture whose pixel (x, y), y counted from the top row, has the colour colourAt(x, y).
    void writePicture(const std::string& name, unsigned w, unsigned h,
                      const std::function<std::uint32_t(unsigned, unsigned)>& colourAt) {
        // The cast comes first so that the whole product is worked out in size_t rather than in
        // unsigned.
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x) {
                const std::uint32_t c = colourAt(x, y);
                // The shifts are 24, 16, 8 and 0, so 0xff0000ff is stored as the bytes ff, 00, 00,
                // ff, which is the R, G, B, A order the encoder takes by default.
                for (int k = 0; k < 4; ++k)
                    rgba[(static_cast<std::size_t>(y) * w + x) * 4 + k] = (c >> (24 - 8 * k)) & 0xff;
            }
        lodepng::encode(data.path() + "Data/Images/" + name, rgba, w, h);
    }

    // The colour at panel pixel (px, py), y down, of a panel drawn at the screen's top-left
    // corner, as one of R, G, B, or ? for anything else.
    char colourAt(int px, int py) {
        // pixelAt counts from the screen's centre with y upwards. Panel pixel (0, 0) becomes
        // (-960, 539), the leftmost pixel of the top row, and each step down the panel lowers y by
        // one.
        const std::uint32_t c = gl.pixelAt(px - 960, 539 - py);
        const unsigned r = c >> 24, g = (c >> 16) & 0xff, b = (c >> 8) & 0xff;
        // The gap between 64 and 128 keeps blends apart from pure colours: an even mix of red and
        // green, about (128, 128, 0), matches none of the three tests and gives ?.
        if (r > 128 && g < 64 && b < 64)
            return 'R';
        if (g > 128 && r < 64 && b < 64)
            return 'G';
        if (b > 128 && r < 64 && g < 64)
            return 'B';
        return '?';
    }

    // Members are destroyed in reverse order, so the GL context goes first, then the data folder,
    // then the home folder.
    TemporaryHome home;
    TemporaryDataFolder data;
    GlTestContext gl;
};

// Every vertex (x, y, u, v) of an image's mesh, read back from its GL buffer.
std::vector<float> meshVertices(const Image& image, int floatCount) {
    std::vector<float> vertices(static_cast<std::size_t>(floatCount));
    // No draw call reads from this binding point, so the read-back leaves the vertex array and its
    // buffers bound as they were.
    glBindBuffer(GL_COPY_READ_BUFFER, image.vertexBuffer);
    glGetBufferSubData(GL_COPY_READ_BUFFER, 0, floatCount * 4, vertices.data());
    return vertices;
}

std::vector<std::uint32_t> meshIndices(const Image& image, int count) {
    std::vector<std::uint32_t> indices(static_cast<std::size_t>(count));
    // Binding to GL_ELEMENT_ARRAY_BUFFER instead would change the element buffer recorded in
    // whichever vertex array is bound at the time.
    glBindBuffer(GL_COPY_READ_BUFFER, image.elementBuffer);
    glGetBufferSubData(GL_COPY_READ_BUFFER, 0, count * 4, indices.data());
    return indices;
}

// cuts is a reference, so it has to name an object that outlives the table. The cases use the
// named cuts from hudFrameCuts.
struct PanelCase {
    const char* what;
    const char* picture;
    const HudFrameCuts& cuts;
    HudFrameFit fit;
    float width, height, repeat;
};

TEST_F(ImageHudTest, SizeAndRepeatFollowTheContentSize) {
    writePanelPictures();
    using namespace hudFrameCuts;
    // A side is the picture's side plus its value minus its base, and a value of -1 keeps the
    // picture's side. The v2 example is 512 + 64 + 2 = 578 wide and 512 + 343 - 313 = 542 high;
    // its band of 300 rows grows by the same 30, and 330 / 300 gives 1.1 repeats. The last case
    // also loses its bottom row of 30, so its height is 127 + 389 - 87 - 30 = 399.
    const PanelCase cases[] = {
        {"heightValue -1 keeps the picture's height",
         "Image Hud Generic v2 Blue.png",
         genericV2,
         {64, -1, -2, 313},
         578,
         512,
         1.0f},
        {"the v2 example", "Image Hud Generic v2 Blue.png", genericV2, {64, 343, -2, 313}, 578, 542, 1.1f},
        {"shorter than the picture",
         "Image Hud Generic v2 Blue.png",
         genericV2,
         {64, 265, -2, 313},
         578,
         464,
         252.0f / 300},
        {"main menu, as drawn", "Image Hud Generic Blue.png", generic, {64, 313, 0, 313}, 576, 462, 1.0f},
        {"in-game menu, one row more",
         "Image Hud Generic Blue.png",
         generic,
         {64, 391, 0, 313},
         576,
         540,
         330.0f / 252},
        {"both values negative", "Image Hud Loading.png", loading, {-1, -1, 108, 107}, 128, 127, 1.0f},
        {"no left column and no bottom row",
         "Image Hud Loading.png",
         loading,
         {316, 389, 118, 87, true},
         326,
         399,
         368.0f / 66},
    };
    for (const PanelCase& c : cases) {
        ImageHud3x3 panel(c.picture, c.cuts, c.fit);
        EXPECT_FLOAT_EQ(panel.width, c.width) << c.what;
        EXPECT_FLOAT_EQ(panel.height, c.height) << c.what;
        EXPECT_NEAR(panel.repeatCount, c.repeat, 1e-5) << c.what;
        // The band's edges are texture rows of the picture padded to a power of two.
        const float pictureHeight = static_cast<float>(panel.sourceHeight);
        const float paddedHeight = static_cast<float>(nextPowerOfTwo(panel.sourceHeight));
        // v counts from the bottom of the picture, so the cut at the top is subtracted from the
        // height. For the loading picture, 127 high and padded to 128, a top of 31 and a band of
        // 66 give 96 / 128 = 0.75 and 30 / 128, about 0.234.
        EXPECT_NEAR(panel.vTop, (pictureHeight - c.cuts.top) / paddedHeight, 1e-6) << c.what;
        EXPECT_NEAR(panel.vBottom, (pictureHeight - c.cuts.top - c.cuts.middleHeight) / paddedHeight, 1e-6) << c.what;
        // Nine pieces of two triangles with three indices each. The count stays 54 even when a
        // column and a row take no room.
        EXPECT_EQ(panel.indexCount, 54) << c.what;
    }
}

// The grid lines of a 3 × 3 mesh: distinct panel x positions paired with the picture u shown
// there, and the same for y and v.
std::set<std::pair<int, int>> gridLines(const std::vector<float>& vertices, int position, int texture, int sign,
                                        float textureScale) {
    // The set folds the vertices that share a grid line into one pair, so a 3 × 3 mesh leaves four
    // pairs per axis. If two vertices on one line had different texture coordinates, an extra pair
    // would appear and the comparison would fail.
    std::set<std::pair<int, int>> lines;
    // One unit is 540 pixels. Panel y runs downwards from 0 into negative values, and a sign of -1
    // turns it into rows counted from the top; rounding absorbs the float error.
    for (std::size_t i = 0; i < vertices.size(); i += 4)
        lines.insert({static_cast<int>(std::lround(sign * vertices[i + position] * 540)),
                      static_cast<int>(std::lround(vertices[i + texture] * textureScale))});
    return lines;
}

TEST_F(ImageHudTest, TheMeshCutsThePictureAndThePanelAtTheSameLines) {
    writePanelPictures();
    using Lines = std::set<std::pair<int, int>>;
    // In the first case the width is 128 + 400 - 108 = 420. The end columns keep their 28 pixels,
    // so the cuts fall at 28 and 392. In the second the width is 326 and the left column shrinks
    // to nothing; the middle takes over its 28 pixels and runs from 0 to 298.
    const struct {
        const char* what;
        int widthValue, heightValue, widthBase, heightBase;
        bool noLeftAndBottom;
        Lines columns, rows;  // (panel pixel, picture pixel), rows counted from the bottom of the picture
                              // clang-format off
    } cases[] = {
                              // clang-format on
        {"the loading panel",
         400,
         125,
         108,
         107,
         false,
         {{0, 0}, {28, 28}, {392, 100}, {420, 128}},
         {{0, 127}, {31, 96}, {115, 30}, {145, 0}}},
        {"the rewards panel: the left column and bottom row take no room but keep their pieces",
         316,
         389,
         118,
         87,
         true,
         {{0, 0}, {0, 28}, {298, 100}, {326, 128}},
         {{0, 127}, {31, 96}, {399, 30}, {399, 0}}},
    };
    for (const auto& c : cases) {
        ImageHudLoading panel(HudFrameFit{c.widthValue, c.heightValue, c.widthBase, c.heightBase, c.noLeftAndBottom});
        // 64 floats are the 16 corners of a 4 × 4 grid with four floats each.
        const std::vector<float> vertices = meshVertices(panel, 64);
        EXPECT_EQ(gridLines(vertices, 0, 2, 1, 128), c.columns) << c.what;
        // Rows are scaled by the picture's own 127 and not by the padded 128, because the mesh
        // holds v as a fraction of the picture. vTop and vBottom, by contrast, are fractions of
        // the padded height.
        EXPECT_EQ(gridLines(vertices, 1, 3, -1, 127), c.rows) << c.what;
        // The 18 triangles tile the panel exactly: no gaps, no overlaps.
        const std::vector<std::uint32_t> indices = meshIndices(panel, 54);
        double area = 0;
        for (int t = 0; t < 54; t += 3) {
            const float* a = &vertices[indices[t] * 4];
            const float* b = &vertices[indices[t + 1] * 4];
            const float* d = &vertices[indices[t + 2] * 4];
            // Half the cross product of two edges is a triangle's area. Taking the absolute value
            // makes winding irrelevant, so a piece folded over its neighbour adds to the sum
            // instead of cancelling out.
            area += std::fabs((b[0] - a[0]) * (d[1] - a[1]) - (d[0] - a[0]) * (b[1] - a[1])) / 2;
        }
        // Two factors of 540 turn square units into square pixels; the first case has to reach 420
        // × 145 = 60900.
        EXPECT_NEAR(area * 540 * 540, panel.width * panel.height, 1.0) << c.what;
    }
}

// make is a factory and not a finished panel, because a panel needs the running test's GL context
// and data folder, while the table is static and outlives each test.
struct FixedCase {
    const char* what;
    std::function<std::unique_ptr<ImageHudSliced>()> make;
    float width, height, repeat;
};

const std::vector<FixedCase>& fixedCases() {
    // The repeat count is the drawn band over the picture's band. For the new game panel the
    // height grows from 380 to 638, so the band of 162 rows grows by 258 to 420, and it repeats
    // 420 / 162 times.
    static const std::vector<FixedCase> cases = {
        {"guide", [] { return std::make_unique<ImageHudHelp>(); }, 1758, 918, 23.3f},
        {"map select", [] { return std::make_unique<ImageHudMapSelect>(); }, 1241, 789, 19.0f},
        {"new game", [] { return std::make_unique<ImageHudNewGame>(); }, 1054, 638, 420.0f / 162},
        {"two buttons and text", [] { return std::make_unique<ImageHudWith2ButtonsAndText>(); }, 726, 330, 18.0f},
        {"two buttons, short", [] { return std::make_unique<ImageHudWith2ButtonsOnly>(false); }, 726, 228, 1.0f},
        {"two buttons, wide", [] { return std::make_unique<ImageHudWith2ButtonsOnly>(true); }, 891, 228, 1.0f},
        {"top strip", [] { return std::make_unique<ImageHudTop>(); }, 1920, 72, 1.0f},
    };
    return cases;
}

TEST_F(ImageHudTest, FixedSlicingsHaveTheirSizesAndFillThem) {
    writePanelPictures();
    for (const FixedCase& c : fixedCases()) {
        std::unique_ptr<ImageHudSliced> panel = c.make();
        EXPECT_FLOAT_EQ(panel->width, c.width) << c.what;
        EXPECT_FLOAT_EQ(panel->height, c.height) << c.what;
        EXPECT_NEAR(panel->repeatCount, c.repeat, 1e-5) << c.what;
        // Drawn at the screen's top-left corner, the red picture covers exactly its size.
        gl.clear();
        panel->draw(-16.0f / 9.0f, 1.0f, 1.0f);
        GlTestContext::Coverage cover = gl.redCoverage();
        // The count would fall short if there were holes between the pieces. minX 0 and maxY 1079,
        // the top row since framebuffer y grows upwards, then pin the panel to the corner.
        EXPECT_EQ(cover.count, static_cast<int>(c.width * c.height)) << c.what;
        EXPECT_EQ(cover.minX, 0) << c.what;
        EXPECT_EQ(cover.maxY, 1079) << c.what;
    }
}

TEST_F(ImageHudTest, AMissingPictureGivesAnEmptyPanelThatDrawsNothing) {
    // No picture has been written at this point, so each of these panels is built from a file that
    // does not exist.
    std::vector<std::unique_ptr<ImageHudSliced>> panels;
    for (const FixedCase& c : fixedCases())
        panels.push_back(c.make());
    panels.push_back(
        std::make_unique<ImageHudGenericV2>("Image Hud Generic v2 Red.png", HudFrameFit{64, 343, -2, 313}));
    for (const std::unique_ptr<ImageHudSliced>& panel : panels) {
        EXPECT_EQ(panel->width, 0.0f);
        EXPECT_EQ(panel->height, 0.0f);
        EXPECT_EQ(panel->vertexArray, 0u);
        panel->draw(0, 0, 1.0f);
    }
    // The sprite's picture is written and drawn only after the empty panels have been drawn, so GL
    // state they left behind would show up here. Its 40 × 20 pixels have to be the only red on the
    // screen.
    data.writePng("Red.png", 40, 20, red);
    ImageRect later("Red.png", 0, 0, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
    later.draw(0, 0, 1.0f);
    EXPECT_EQ(gl.redCoverage().count, 40 * 20) << "nothing drawn by the empty panels, later sprites unharmed";
}

TEST_F(ImageHudTest, TheMiddleBandIsTiledNotSmeared) {
    // 16 × 24: red top and bottom pieces of 8 rows, and a band of 4 green rows over 4 blue.
    writePicture("Band.png", 16, 24,
                 [](unsigned, unsigned y) { return y < 8 || y >= 16 ? red : (y < 12 ? green : blue); });
    const struct {
        const char* what;
        int heightValue;
        const char* bandRows;
    } cases[] = {
        {"three copies", 16, "GBGBGB"},
        {"two and a half copies end on half a copy", 12, "GBGBG"},
    };
    for (const auto& c : cases) {
        gl.clear();
        // The cuts split 16 columns into 4, 8, 4 and 24 rows into 8, 8, 8. With bases of 0 the
        // band is 8 + heightValue rows: 24 rows for three copies, 20 for two and a half. A
        // stretched band would read GGGBBB in the first case.
        ImageHud3x3 panel("Band.png", HudFrameCuts{4, 8, 4, 8, 8, 8}, HudFrameFit{-1, c.heightValue, 0, 0});
        panel.draw(-16.0f / 9.0f, 1.0f, 1.0f);
        std::string seen;
        // Takes one sample for each group of four rows, two rows into the group and so away from
        // the seams. The band starts at row 8 and ends at 16 + heightValue, which gives six groups
        // for 16 and five for 12.
        for (int group = 0; 8 + group * 4 < 8 + 8 + c.heightValue; ++group)
            seen += colourAt(8, 8 + group * 4 + 2);
        EXPECT_EQ(seen, c.bandRows) << c.what;
        EXPECT_EQ(colourAt(8, 4), 'R') << c.what;
        EXPECT_EQ(colourAt(8, static_cast<int>(panel.height) - 4), 'R') << c.what;
        EXPECT_EQ(gl.redCoverage().count, 16 * 16) << c.what << ": the red pieces keep their size";
    }
}

TEST_F(ImageHudTest, TheNewGameFrameShowsItsButtonBayUnderBothButtons) {
    // The bay piece (columns 39..315) green, the rest of the picture red.
    writePicture("Image Hud New Game Blue.png", 411, 380,
                 [](unsigned x, unsigned) { return x >= 39 && x < 315 ? green : red; });
    ImageHudNewGame panel;
    panel.draw(-16.0f / 9.0f, 1.0f, 1.0f);
    // The same x of 800 is red in the title row and green below it, so the rows must be cut
    // differently. The red probe at (500, 600) tells two separate bays from a single one stretched
    // across the bottom row.
    const struct {
        const char* what;
        int x, y;
        char colour;
    } probes[] = {
        {"title row, the stretched strip", 800, 60, 'R'},  {"middle row, under Play", 800, 300, 'G'},
        {"bottom row, under Play (x 698)", 800, 600, 'G'}, {"bottom row, under Back (x 55)", 150, 600, 'G'},
        {"bottom row, between the bays", 500, 600, 'R'},   {"bottom row, right end", 1000, 600, 'R'},
    };
    for (const auto& p : probes)
        EXPECT_EQ(colourAt(p.x, p.y), p.colour) << p.what;
}

TEST_F(ImageHudTest, SpritePanelsShowTheirColoursAfterAFlatGreySprite) {
    writePanelPictures();
    data.writePng("White Pixel.png", 1, 1);
    ImageRect grey("White Pixel.png", 10, 10, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
    // The last argument switches on the flat grey mode with a level of 0. If that setting carried
    // over to the next draw, the strip would come out black and the red count would be 0.
    grey.drawFull(0, 0, 0, 1, 1, 1, 1, Color{1, 1, 1, 1}, 0.0f);
    gl.clear();
    ImageHudTop strip;
    strip.draw(-16.0f / 9.0f, 1.0f, 1.0f);
    EXPECT_EQ(gl.redCoverage().count, 1920 * 72);
}
}
