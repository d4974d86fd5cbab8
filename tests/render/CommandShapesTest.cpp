#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ImageMoveLine.h"
#include "render/ImageRect.h"
#include "render/ImageSelectionRect.h"
#include "support/GlFixture.h"

#include <cmath>
#include <functional>
#include <glad/gl.h>
#include <lodepng.h>
#include <string>
#include <vector>

namespace {
const char* const linePicture = "Green Line With Glow.png";
const char* const framePicture = "Selection Rectangle With Boarder and Glow.png";

// An inclusive box of reference pixels, each pixel named by its lower-left corner (origin at
// the screen centre, y up). An empty box has a max below its min.
struct Box {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    bool empty() const { return maxX < minX || maxY < minY; }
    void add(int x, int y) {
        if (empty()) {
            *this = Box{x, y, x, y};
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};
const Box none{};

// The command line and the selection rectangle drawn into the 1920 × 1080 target, with
// test pictures whose colours tell which part of the picture landed on each pixel.
class CommandShapesTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        gl.clear();
    }

    // A picture whose pixel (x, y), y counted from the top row, has the RGBA colourAt(x, y).
    void writePicture(const std::string& name, unsigned w, unsigned h,
                      const std::function<std::uint32_t(unsigned, unsigned)>& colourAt) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x)
                for (int k = 0; k < 4; ++k)
                    rgba[(static_cast<std::size_t>(y) * w + x) * 4 + k] = (colourAt(x, y) >> (24 - 8 * k)) & 0xff;
        ASSERT_EQ(lodepng::encode(data.path() + "Data/Images/" + name, rgba, w, h), 0u);
    }

    // The line's picture at its shipped size: the end cap's 11 columns red, the body green,
    // the start cap's 11 columns blue, all opaque.
    void writeLinePicture() {
        writePicture(linePicture, 215, 23, [](unsigned x, unsigned) {
            return x < 11 ? 0xff0000ffu : x < 204 ? 0x00ff00ffu : 0x0000ffffu;
        });
    }

    // The frame's picture at its shipped size, cut at 11 and 53 both ways: red tells the
    // column of the cut (40, 140, 240), green the row from the top, blue is always full.
    void writeFramePicture() {
        auto cell = [](unsigned p) { return p < 11 ? 0u : p < 53 ? 1u : 2u; };
        writePicture(framePicture, 64, 64, [cell](unsigned x, unsigned y) {
            return ((40 + 100 * cell(x)) << 24) | ((40 + 100 * cell(y)) << 16) | 0xff00u | 0xffu;
        });
    }

    // The whole target, RGBA, bottom row first.
    std::vector<std::uint8_t> readTarget() {
        std::vector<std::uint8_t> pixels(1920 * 1080 * 4);
        glReadPixels(0, 0, 1920, 1080, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Boxes of the pixels whose strongest channel is red, green and blue, in that order. The
    // threshold is low: a row whose centre lies on the line's edge samples the picture's edge
    // half blended with the transparent padding, so it is drawn faint.
    std::vector<Box> channelBoxes() {
        const std::vector<std::uint8_t> pixels = readTarget();
        std::vector<Box> boxes(3);
        for (int y = 0; y < 1080; ++y)
            for (int x = 0; x < 1920; ++x) {
                const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * 1920 + x) * 4];
                const int strongest = p[0] > p[1] && p[0] > p[2] ? 0 : p[1] > p[2] ? 1 : 2;
                if (p[strongest] > 8)
                    boxes[strongest].add(x - 960, y - 540);
            }
        return boxes;
    }

    // Boxes of the pixels showing each of the frame picture's nine cells, by row from the top
    // and then column; a pixel is told by the code nearest to its red and green.
    std::vector<Box> frameCellBoxes() {
        const std::vector<std::uint8_t> pixels = readTarget();
        std::vector<Box> boxes(9);
        for (int y = 0; y < 1080; ++y)
            for (int x = 0; x < 1920; ++x) {
                const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * 1920 + x) * 4];
                if (p[2] < 128)
                    continue;
                const int column = static_cast<int>(std::lround((p[0] - 40) / 100.0));
                const int row = static_cast<int>(std::lround((p[1] - 40) / 100.0));
                boxes[row * 3 + column].add(x - 960, y - 540);
            }
        return boxes;
    }

    TemporaryDataFolder data;
};

void expectBox(const Box& actual, const Box& expected, const std::string& what) {
    if (expected.empty()) {
        EXPECT_TRUE(actual.empty()) << what << " should not be drawn";
        return;
    }
    EXPECT_EQ(actual.minX, expected.minX) << what;
    EXPECT_EQ(actual.maxX, expected.maxX) << what;
    EXPECT_EQ(actual.minY, expected.minY) << what;
    EXPECT_EQ(actual.maxY, expected.maxY) << what;
}

TEST_F(CommandShapesTest, TheLineStretchesItsBodyBetweenFixedCapsFromEndToStart) {
    writeLinePicture();
    const float pi = 3.14159265f;
    // Reference pixels across the line, for a horizontal line through y = 0: its 23 pixels
    // of thickness have their edges on pixel centres, so the rasteriser decides which of the
    // two half-covered rows is drawn.
    const int across = 23;
    struct Case {
        const char* what;
        float startX, startY, endX, endY;
        float length, angle, centreX, centreY;
        bool horizontal;
        Box endCap, body, startCap;  // along the line only; across it they span the thickness
    };
    // clang-format off
    const Case cases[] = {
        {"one GL unit to the left", 0, 0, -1, 0, 1, 0, -0.5f, 0, true,
         {-551, 0, -541, 0}, {-540, 0, -1, 0}, {0, 0, 10, 0}},
        {"the end on the start: the caps meet", 0, 0, 0, 0, 0, 0, 0, 0, true,
         {-11, 0, -1, 0}, none, {0, 0, 10, 0}},
        {"270 pixels straight up", 0, 0, 0, coords::toGL(270), coords::toGL(270), -pi / 2, 0, coords::toGL(135), false,
         {0, 270, 0, 280}, {0, 0, 0, 269}, {0, -11, 0, -1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        gl.clear();
        ImageMoveLine line;
        line.lineStart = {c.startX, c.startY};
        line.setEnd(c.endX, c.endY);
        EXPECT_FLOAT_EQ(line.lineEnd.x, c.endX) << c.what;
        EXPECT_FLOAT_EQ(line.lineEnd.y, c.endY) << c.what;
        EXPECT_NEAR(line.lineLength, c.length, 1e-6) << c.what;
        EXPECT_NEAR(line.lineAngle, c.angle, 1e-6) << c.what;
        EXPECT_NEAR(line.offsetX, c.centreX, 1e-6) << c.what;
        EXPECT_NEAR(line.offsetY, c.centreY, 1e-6) << c.what;

        line.draw(1.0f);
        const std::vector<Box> boxes = channelBoxes();
        const Box* expected[3] = {&c.endCap, &c.body, &c.startCap};
        const char* part[3] = {": end cap", ": body", ": start cap"};
        for (int k = 0; k < 3; ++k) {
            const Box& got = boxes[k];
            const std::string what = std::string(c.what) + part[k];
            if (expected[k]->empty()) {
                EXPECT_TRUE(got.empty()) << what << " should not be drawn";
                continue;
            }
            const int alongMin = c.horizontal ? got.minX : got.minY, alongMax = c.horizontal ? got.maxX : got.maxY;
            const int acrossMin = c.horizontal ? got.minY : got.minX, acrossMax = c.horizontal ? got.maxY : got.maxX;
            EXPECT_EQ(alongMin, c.horizontal ? expected[k]->minX : expected[k]->minY) << what;
            EXPECT_EQ(alongMax, c.horizontal ? expected[k]->maxX : expected[k]->maxY) << what;
            EXPECT_EQ(acrossMax - acrossMin + 1, across) << what;
            EXPECT_GE(acrossMin, -12) << what;
            EXPECT_LE(acrossMax, 11) << what;
        }
    }
}

TEST_F(CommandShapesTest, TheLineIsHalfTransparentWhiteTimesTheDrawAlpha) {
    writeLinePicture();
    ImageMoveLine line;
    line.setEnd(-1, 0);
    struct Case {
        float alpha;
        int green;
    };
    for (const Case& c : {Case{1.0f, 128}, Case{0.5f, 64}}) {
        gl.clear();
        line.draw(c.alpha);
        const std::uint32_t pixel = gl.pixelAt(-270, 5);
        EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xff), c.green, 2) << "alpha " << c.alpha;
        EXPECT_EQ(pixel >> 24, 0u) << "alpha " << c.alpha;
    }
}

TEST_F(CommandShapesTest, TheSelectionKeepsItsCornersAndStretchesItsEdgesAroundTheCentre) {
    writeFramePicture();
    struct Case {
        const char* what;
        float width, height;
        int centreX, centreY;           // reference pixels
        int columns[3][2], rows[3][2];  // x spans of the columns; y spans of the rows, top first
    };
    // clang-format off
    const Case cases[] = {
        {"200 x 100: the frame from -111 to 111 and -61 to 61", 200, 100, 0, 0,
         {{-111, -101}, {-100, 99}, {100, 110}}, {{50, 60}, {-50, 49}, {-61, -51}}},
        {"0 x 0: only the corners, touching at the centre", 0, 0, 0, 0,
         {{-11, -1}, {0, -1}, {0, 10}}, {{0, 10}, {0, -1}, {-11, -1}}},
        {"a tall one away from the screen centre", 30, 300, 400, -200,
         {{374, 384}, {385, 414}, {415, 425}}, {{-50, -40}, {-350, -51}, {-361, -351}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        gl.clear();
        ImageSelectionRect frame;
        frame.width = c.width;
        frame.height = c.height;
        frame.offsetX = coords::toGL(static_cast<float>(c.centreX));
        frame.offsetY = coords::toGL(static_cast<float>(c.centreY));
        frame.draw(1.0f);
        const std::vector<Box> boxes = frameCellBoxes();
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const Box expected{c.columns[column][0], c.rows[row][0], c.columns[column][1], c.rows[row][1]};
                expectBox(boxes[row * 3 + column], expected,
                          std::string(c.what) + ": cell row " + std::to_string(row) + " column " +
                              std::to_string(column));
            }
    }
}

TEST_F(CommandShapesTest, TheSelectionIsOpaqueWhiteTimesTheDrawAlpha) {
    writeFramePicture();
    ImageSelectionRect frame;
    frame.width = 100;
    frame.height = 100;
    frame.draw(0.5f);
    const std::uint32_t centre = gl.pixelAt(0, 0);
    EXPECT_NEAR(static_cast<int>((centre >> 8) & 0xff), 128, 2) << "blue, half covered";
    EXPECT_NEAR(static_cast<int>(centre >> 24), 70, 2) << "red code 140, half covered";
}

TEST_F(CommandShapesTest, MissingPicturesDrawNothingAndLaterDrawsWork) {
    data.writePng("Red.png", 40, 20, 0xff0000ffu);
    ImageMoveLine line;
    ImageSelectionRect frame;
    EXPECT_EQ(line.texture, 0u);
    EXPECT_EQ(frame.texture, 0u);
    line.setEnd(-1, 0);
    frame.width = 200;
    frame.height = 100;
    line.draw(1.0f);
    frame.draw(1.0f);
    EXPECT_EQ(gl.redCoverage().count, 0);
    EXPECT_EQ(gl.pixelAt(-270, 0), 0u) << "nothing at all drawn";

    ImageRect sprite("Red.png", 0, 0, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
    sprite.draw(0, 0, 1.0f);
    const GlTestContext::Coverage cover = gl.redCoverage();
    EXPECT_EQ(cover.count, 40 * 20);
    EXPECT_EQ(cover.minX, 940);
    EXPECT_EQ(cover.minY, 530);
}

TEST_F(CommandShapesTest, ASpriteMadeBeforeTheShapesStillDrawsAfterThem) {
    writeLinePicture();
    writeFramePicture();
    data.writePng("Red.png", 40, 20, 0xff0000ffu);
    ImageRect sprite("Red.png", 0, 0, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
    ImageMoveLine line;
    ImageSelectionRect frame;
    line.lineStart = {coords::toGL(-600), coords::toGL(300)};
    line.setEnd(coords::toGL(-300), coords::toGL(300));
    frame.offsetX = coords::toGL(500);
    frame.width = 50;
    frame.height = 50;
    line.draw(1.0f);
    frame.draw(1.0f);
    gl.clear();
    sprite.draw(0, 0, 1.0f);
    const GlTestContext::Coverage cover = gl.redCoverage();
    EXPECT_EQ(cover.count, 40 * 20);
    EXPECT_EQ(cover.minX, 940);
    EXPECT_EQ(cover.maxY, 549);
}

TEST_F(CommandShapesTest, TheirBuffersAreDeletedWithAllOtherGraphicsResources) {
    writeLinePicture();
    writeFramePicture();
    ImageMoveLine line;
    ImageSelectionRect frame;
    for (const Image* image : {static_cast<const Image*>(&line), static_cast<const Image*>(&frame)}) {
        ASSERT_NE(image->vertexArray, 0u);
        ASSERT_NE(image->program, 0u);
        bool registered = false;
        for (const GraphicsResources::BufferRecord& record : GraphicsResources::shared().buffers())
            registered =
                registered || (record.vertexArray == image->vertexArray && record.vertexBuffer == image->vertexBuffer &&
                               record.elementBuffer == image->elementBuffer);
        EXPECT_TRUE(registered);
    }
    GraphicsResources::shared().deleteAll();
    for (const Image* image : {static_cast<const Image*>(&line), static_cast<const Image*>(&frame)}) {
        EXPECT_FALSE(glIsVertexArray(image->vertexArray));
        EXPECT_FALSE(glIsBuffer(image->vertexBuffer));
        EXPECT_FALSE(glIsBuffer(image->elementBuffer));
    }
}
}
