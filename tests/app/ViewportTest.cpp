/*
 * Checks how fit places a 16:9 picture in a window, and how referenceX and referenceY map window
 * pixels to a centred 1920 x 1080 space with y pointing up.
 */
#include "app/Viewport.h"

#include <gtest/gtest.h>

namespace {
TEST(ViewportTest, KeepsASixteenByNinePictureWithBarsOnTheLongSide) {
    struct Case {
        int w, h;
        Viewport expected;
    };
    // At 1920 x 1200 the 120 spare rows split into bars of 60. At 1000 x 1000 the height 562.5 and
    // the offset 218.75 are both cut to whole pixels.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}}, {1920, 1200, {0, 60, 1920, 1080}}, {2560, 1080, {320, 0, 1920, 1080}},
        {1280, 720, {0, 0, 1280, 720}},   {2560, 1440, {0, 0, 2560, 1440}},  {1000, 1000, {0, 218, 1000, 562}},
    };
    for (const Case& c : cases) {
        Viewport v = Viewport::fit(c.w, c.h, Viewport());
        EXPECT_EQ(v, c.expected) << c.w << " x " << c.h << " gave " << v.x << "," << v.y << "," << v.width << ","
                                 << v.height;
    }
}

TEST(ViewportTest, AMinimisedWindowKeepsTheLastViewport) {
    Viewport last{0, 60, 1920, 1080};
    EXPECT_EQ(Viewport::fit(1920, 0, last), last);
    EXPECT_EQ(Viewport::fit(0, -5, last), last);
}

TEST(ViewportTest, WindowPixelsBecomeReferencePixels) {
    Viewport full{0, 0, 1920, 1080};
    EXPECT_FLOAT_EQ(full.referenceX(960), 0.0f);
    EXPECT_FLOAT_EQ(full.referenceY(540), 0.0f);
    EXPECT_FLOAT_EQ(full.referenceX(0), -960.0f);
    EXPECT_FLOAT_EQ(full.referenceY(0), 540.0f);
    Viewport wide = Viewport::fit(2560, 1080, Viewport());
    // Pixel 320 is where the picture starts after the left bar, hence the left edge.
    EXPECT_FLOAT_EQ(wide.referenceX(320), -960.0f);
    EXPECT_FLOAT_EQ(wide.referenceY(0), 540.0f);
    Viewport small{0, 0, 1280, 720};
    // Scaled by 1.5: (1280 - 640) * 1.5 = 960.
    EXPECT_FLOAT_EQ(small.referenceX(1280), 960.0f);
    EXPECT_FLOAT_EQ(small.referenceY(720), -540.0f);
}
}
