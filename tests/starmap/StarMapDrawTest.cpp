/*
 * Draws star maps, the map button and the map label into a real framebuffer and judges them by the
 * pixels read back. One pixel equals one reference pixel and the origin is the screen centre, so a
 * test can turn a point's GL position into pixels and look right there. Most readings are compared
 * with one another, thin against thick or small against large, rather than with fixed sizes.
 * Drawings pile up in the target, so a clear has to come between two that are measured separately.
 */
#include "render/BitmapFont.h"
#include "render/Coordinates.h"
#include "starmap/HudButtonMapSelect.h"
#include "starmap/HudLabelLargeMap.h"
#include "starmap/StarMapFixture.h"

#include <glad/gl.h>

namespace {
// Maps drawn with the generated pictures into the 1920 x 1080 target, one framebuffer pixel
// per reference pixel.
class StarMapDrawTest : public StarMapFixture {
protected:
    void SetUp() override {
        StarMapFixture::SetUp();
        gl.clear();
    }
    void TearDown() override {
        // Fonts go before the base TearDown, so that nothing loaded in this test's GL context is
        // carried into the next one.
        deleteFonts();
        StarMapFixture::TearDown();
    }
    // Red is the top byte of the packed pixel, so the shift leaves a value from 0 to 255.
    std::uint32_t redAt(int x, int y) { return gl.pixelAt(x, y) >> 24; }
    // How far above (x, y) the picture there still shows, up to 60 pixels.
    int reachUp(int x, int y) {
        // Stays -1 when no row is lit. The loop does not stop at a gap, so the farthest lit row
        // counts: rows 0 to 12 and 15 give 15.
        int reach = -1;
        for (int dy = 0; dy <= 60; ++dy)
            if (redAt(x, y + dy) > 4)
                reach = dy;
        return reach;
    }
    // Rows lit in the column through (x, y), within 20 pixels.
    int thickness(int x, int y) {
        // The window has 41 rows, so a line thicker than that still reads as 41.
        int rows = 0;
        for (int dy = -20; dy <= 20; ++dy)
            rows += redAt(x, y + dy) > 4;
        return rows;
    }
    // One GL unit is 540 pixels, half the target's height. The cast truncates towards zero, so the
    // half is added away from zero: -0.15 becomes -81.5 and then -81.
    static int px(float glUnits) { return static_cast<int>(glUnits * 540.0f + (glUnits < 0 ? -0.5f : 0.5f)); }
};

TEST_F(StarMapDrawTest, AMapDrawsItsPointsAndLinesAroundTheGivenCentre) {
    StarMap& beginner2 = mapNamed("Beginner 2");
    // With this centre the points lie at x 138 to 462 and y -281 to -119, so the pixel at y -100
    // and the screen centre must both stay dark.
    const int cx = 300, cy = -200;
    beginner2.draw(coords::toGL(cx), coords::toGL(cy), 1, 1, 1, 1, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    for (const auto& point : beginner2.points)
        EXPECT_GT(redAt(cx + px(point->x), cy + px(point->y)), 100u) << "hidden points are drawn too";
    for (const StarMapConnection& line : beginner2.connections)
        EXPECT_GT(redAt(cx + px(line.midX), cy + px(line.midY)), 20u);
    EXPECT_EQ(redAt(cx, cy + 100), 0u) << "nothing above the map";
    EXPECT_EQ(redAt(0, 0), 0u) << "nothing at the screen centre";
}

TEST_F(StarMapDrawTest, LinesToAWonPointAreThick) {
    StarMap& beginner1 = mapNamed("Beginner 1");
    beginner1.draw(0, 0, 1, 1, 1, 1, 1);
    int thin = thickness(px(beginner1.connections[0].midX), 0);
    EXPECT_GT(thin, 0);
    gl.clear();
    beginner1.points[0]->access = PointAccess::Unlocked;
    beginner1.draw(0, 0, 1, 1, 1, 1, 1);
    EXPECT_GT(thickness(px(beginner1.connections[0].midX), 0), thin + 2);
    EXPECT_EQ(thickness(px(beginner1.connections[1].midX), 0), thin) << "the line beyond stays thin";

    gl.clear();
    // The first point is still unlocked, so the line beyond it is measured: it was thin before,
    // and its growth comes from lineScaleY alone.
    beginner1.draw(0, 0, 1, 1, 1, 3.0f, 1);
    EXPECT_GT(thickness(px(beginner1.connections[1].midX), 0), thin * 2) << "lineScaleY thickens every line";
}

TEST_F(StarMapDrawTest, ReachablePointsPulseUntilTheRevealedExitCanBeEntered) {
    StarMap& beginner1 = mapNamed("Beginner 1");
    // The fixed seed makes the random placement repeatable.
    seed(1);
    beginner1.placeRewards();
    const int startX = px(beginner1.points[0]->x);
    auto startReach = [&](float pulse) {
        gl.clear();
        beginner1.draw(0, 0, 1, 1, 1, 1, pulse);
        return reachUp(startX, 0);
    };
    int large = startReach(1), small = startReach(0);
    EXPECT_GT(large, small + 5) << "the reachable start point swings between its large and small look";

    beginner1.points[1]->access = PointAccess::Unlocked;
    // At pulse 0 a swinging point shows its small look and a resting one its large look, so this
    // one reading tells the two states apart.
    EXPECT_EQ(startReach(0), small) << "the exit is not revealed yet";
    beginner1.revealExit();
    EXPECT_EQ(startReach(0), large) << "the enterable exit pulses alone; the other points hold still";

    gl.clear();
    beginner1.draw(0, 0, 1, 1, 2.0f, 1, 1);
    EXPECT_GT(reachUp(startX, 0), large + 10) << "pointScale enlarges the point pictures";
}

TEST_F(StarMapDrawTest, TheMapButtonAndTheMapLabelShowTheirMapInTheMiddle) {
    StarMap& beginner1 = mapNamed("Beginner 1");
    // Only the bright middles of the points pass the coverage threshold, not the pictures of
    // the button and the plate, so the covered box is the map's. It must be where the map's
    // own draw puts it at the preview's middle with the preview's scales.
    auto expectPreviewAt = [&](int referenceX, int referenceY, float scale, float pointScale, const char* what) {
        // On entry the target must still hold the button's or label's drawing; it is measured
        // first, then cleared for the reference drawing.
        GlTestContext::Coverage shown = gl.redCoverage();
        gl.clear();
        // The scale applies to the centre too, so dividing by it beforehand makes the map land on
        // the preview's middle.
        beginner1.draw(coords::toGL(referenceX) / scale, coords::toGL(referenceY) / scale, 1, scale, pointScale, 6, 1);
        GlTestContext::Coverage expected = gl.redCoverage();
        EXPECT_GT(shown.count, 0) << what;
        EXPECT_NEAR(shown.minX, expected.minX, 1) << what;
        EXPECT_NEAR(shown.maxX, expected.maxX, 1) << what;
        EXPECT_NEAR(shown.minY, expected.minY, 1) << what;
        EXPECT_NEAR(shown.maxY, expected.maxY, 1) << what;
        EXPECT_NEAR(shown.count, expected.count, expected.count / 20) << what;
    };
    HudButtonMapSelect button(1111, nullptr, 100, -200);
    button.draw(0, 0, 1);
    EXPECT_NE(gl.pixelAt(250, -295), 0u) << "the button picture is there";
    EXPECT_EQ(gl.redCoverage().count, 0) << "and stays below the threshold";
    gl.clear();
    button.map = &beginner1;
    button.draw(0, 0, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    expectPreviewAt(100 + 150, -200 - 95, 0.175f, 3.0f, "button preview");
    gl.clear();
    button.setMode(HudComponent::Hidden);
    button.draw(0, 0, 1);
    EXPECT_EQ(gl.pixelAt(250, -295), 0u) << "a hidden button draws no map either";

    HudLabelLargeMap label(-400, 100);
    label.setMap(&beginner1);
    EXPECT_EQ(label.text.text, "Beginner 1");
    // This must follow setMap, which writes the map's name into the label.
    label.setText("");  // the name would pass the threshold too
    gl.clear();
    label.draw(0, 0, 1);
    expectPreviewAt(-400 + 233, 100 - 132, 0.2625f, 3.3f, "label preview");
    label.setMap(nullptr);
    EXPECT_EQ(label.text.text, "");
    gl.clear();
    label.draw(0, 0, 1);
    EXPECT_EQ(gl.redCoverage().count, 0) << "no map, no preview";
}
}
