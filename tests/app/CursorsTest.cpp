/*
 * Checks which cursor picture is chosen for a viewport height.
 */
#include "app/Cursors.h"

#include <gtest/gtest.h>

namespace {
TEST(CursorsTest, ChoosesThePictureClosestToTwentyFourPixelsPer1080Lines) {
    const std::vector<int> heights{24, 32, 48};
    struct Case {
        int viewportHeight;
        int expected;
    };
    // 1260 lines ask for 28 pixels, a tie between 24 and 32; 1620 ask for 36, nearer to 32 than to
    // 48.
    const Case cases[] = {{1080, 0}, {720, 0}, {1440, 1}, {2160, 2}, {1260, 0}, {1620, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Cursors::bestIndex(heights, c.viewportHeight), c.expected) << c.viewportHeight;
    EXPECT_EQ(Cursors::bestIndex({}, 1080), -1);
    EXPECT_EQ(Cursors::bestIndex({12, 36}, 1080), 0) << "a tie goes to the earlier picture";
}
}
