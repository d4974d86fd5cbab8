/*
 * Draws single sprites and checks the box, colour or number of pixels they leave. The fixture
 * writes a red 40 × 20 picture and a white 1 × 1 one before each test, and a sprite takes its
 * picture by name on construction. Positions are in units of half the screen height from the
 * centre, so 16/9 is the right edge, while the expected boxes are framebuffer pixels with the
 * centre at (960, 540).
 */
#include "platform/Log.h"
#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ImageRect.h"
#include "support/GlTestContext.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
// Draws sprites into a 1920 × 1080 target and reads back where their pixels landed; one
// framebuffer pixel is one reference pixel there. Framebuffer y grows upwards from the bottom.
class ImageRectDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ready()) << "needs a display with OpenGL 3.3 (the test command starts Xvfb)";
        openLog();
        data.writePng("White Pixel.png", 1, 1);
        data.writePng("Red.png", 40, 20, 0xff0000ffu);
        gl.clear();
    }
    void TearDown() override { GraphicsResources::shared().deleteAll(); }

    TemporaryHome home;
    TemporaryDataFolder data;
    GlTestContext gl;
    const Color white{1, 1, 1, 1};
};

TEST_F(ImageRectDrawTest, SizesAndAnchorsPlaceTheSpriteInReferencePixels) {
    struct Case {
        const char* what;
        AnchorMode anchor;
        float w, h;
        float x, y;
        // Both ends are inclusive, so a sprite 50 wide spans maxX - minX + 1 = 50 pixels.
        int minX, minY, maxX, maxY;
    };
    // A size of 0 takes the picture's own, so 40 × 20 about (960, 540) covers 940 to 979 and 530
    // to 549. The sprite on the right edge would run from 1895 to 1944 and is cut off at 1919.
    const Case cases[] = {
        {"own size, centred", AnchorMode::Center, 0, 0, 0, 0, 940, 530, 979, 549},
        {"50 x 10, centred", AnchorMode::Center, 50, 10, 0, 0, 935, 535, 984, 544},
        {"top-left at the centre covers the quarter right and below", AnchorMode::TopLeft, 50, 10, 0, 0, 960, 530, 1009,
         539},
        {"left-centre", AnchorMode::LeftCenter, 50, 10, 0, 0, 960, 535, 1009, 544},
        {"centred on the right edge", AnchorMode::Center, 50, 10, 16.0f / 9.0f, 0, 1895, 535, 1919, 544},
    };
    for (const Case& c : cases) {
        gl.clear();
        ImageRect sprite("Red.png", c.w, c.h, c.anchor, 0, 0, white, 0);
        sprite.draw(c.x, c.y, 1.0f);
        GlTestContext::Coverage cover = gl.redCoverage();
        EXPECT_EQ(cover.minX, c.minX) << c.what;
        EXPECT_EQ(cover.minY, c.minY) << c.what;
        EXPECT_EQ(cover.maxX, c.maxX) << c.what;
        EXPECT_EQ(cover.maxY, c.maxY) << c.what;
    }
}

TEST_F(ImageRectDrawTest, MirroringGreyModeAndTint) {
    ImageRect sprite("White Pixel.png", 50, 10, AnchorMode::TopLeft, 0, 0, white, 0);
    // A horizontal scale of -1 flips the box 960 to 1009 over to 910 to 959. The grey level of -1
    // leaves the tint in force, and redCoverage relies on that because the picture itself is
    // white.
    sprite.drawFull(0, 0, 0, 1, 1, -1, 1, Color{1, 0, 0, 1}, -1);
    GlTestContext::Coverage mirrored = gl.redCoverage();
    EXPECT_EQ(mirrored.minX, 910) << "mirrored about its anchor, to the left";
    EXPECT_EQ(mirrored.maxX, 959);
    // The mask keeps only the green and blue bytes.
    EXPECT_EQ(gl.pixelAt(-25, -5) & 0x00ffff00u, 0u) << "tinted red";

    gl.clear();
    sprite.drawFull(0, 0, 0, 1, 1, 1, 1, Color{0, 0, 1, 1}, 1.0f);
    EXPECT_EQ(gl.pixelAt(25, -5), 0xffffffffu) << "flat grey 1 draws white whatever the tint";
}

TEST_F(ImageRectDrawTest, AMissingTextureDrawsNothingAndLaterDrawsWork) {
    ImageRect missing("Missing.png", 50, 10, AnchorMode::Center, 0, 0, white, 0);
    missing.draw(0, 0, 1.0f);
    EXPECT_EQ(gl.redCoverage().count, 0);
    ImageRect red("Red.png", 0, 0, AnchorMode::Center, 0, 0, white, 0);
    red.draw(0, 0, 1.0f);
    EXPECT_EQ(gl.redCoverage().count, 40 * 20);
}

TEST_F(ImageRectDrawTest, RotationAndScaleAboutTheScreenCentre) {
    ImageRect sprite("Red.png", 0, 0, AnchorMode::Center, 0, 0, white, 0);
    sprite.draw(0, 0, 3.14159265f / 2, 1.0f);
    GlTestContext::Coverage turned = gl.redCoverage();
    EXPECT_EQ(turned.maxX - turned.minX + 1, 20) << "a quarter turn swaps width and height";
    EXPECT_EQ(turned.maxY - turned.minY + 1, 40);
    gl.clear();
    // The sprite's centre is placed at 960 + 100, so it covers 1040 to 1079. Halving those
    // distances from 960 gives 1000 to 1019; scaling about its own centre would have given 1050 to
    // 1069.
    sprite.drawFull(coords::toGL(100), 0, 0, 1, 0.5f, 1, 1, white, -1);
    GlTestContext::Coverage scaled = gl.redCoverage();
    EXPECT_EQ(scaled.minX, 1000) << "scaleVertex halves the placed picture towards the centre";
    EXPECT_EQ(scaled.maxX, 1019);
}
}
