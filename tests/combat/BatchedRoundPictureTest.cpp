#include "combat/BusyRoundFixture.h"

namespace {
class BatchedRoundPictureTest : public BusyRoundFixture {};

// The same round drawn into the window's own framebuffer, where a software driver draws the
// pictures that do not turn as rectangles, not as two triangles each.
class BatchedRoundOnTheWindowTest : public BusyRoundFixture {
protected:
    BatchedRoundOnTheWindowTest() : BusyRoundFixture(GlTestContext::Target::Window) {}
};

TEST_F(BatchedRoundPictureTest, ABusyRoundShowsTheSamePixelsBatchedAsDrawnOneByOne) { expectTheSamePixelsEveryWay(); }

TEST_F(BatchedRoundOnTheWindowTest, ABusyRoundShowsTheSamePixelsBatchedAsDrawnOneByOne) {
    expectTheSamePixelsEveryWay();
}
}
