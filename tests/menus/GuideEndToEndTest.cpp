#include "support/GameProcess.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace {
using namespace screen;

// The guide's panel has its top-left corner at (-879, 459); a page button's shape starts 9 pixels inside
// its offset, and 40 in and 30 down lies inside it.
const ScreenPoint guidePanel{-879, 459};
const ScreenPoint topHudGuide{-960 + 294 + 7 + 100, 540 - 2 - 7 - 20};
const ScreenPoint guideBack{guidePanel.x + 55 + 9 + 100, guidePanel.y - 789 - 9 - 30};

// The ten page buttons: four to a line under the section's first line.
ScreenPoint pageButton(int page) {
    const int firstY[3] = {-195, -399, -603}, firstPage[3] = {0, 1, 4};
    int section = page >= 4 ? 2 : (page >= 1 ? 1 : 0);
    int k = page - firstPage[section];
    return {guidePanel.x + 73 + (k % 4) * 111 + 9 + 40, guidePanel.y + firstY[section] - (k / 4) * 78 - 9 - 30};
}

// Pixels of the page's content (heading, texts, screenshot) that differ clearly between two
// screens; the backdrop behind the panel moves a little with the pointer, a new page a lot.
int changedContent(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int width) {
    int changed = 0;
    for (int y = 200; y < 700; ++y)
        for (int x = 720; x < 1700; ++x) {
            std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
            if (std::abs(int(a[i]) - int(b[i])) + std::abs(int(a[i + 1]) - int(b[i + 1])) > 200)
                ++changed;
        }
    return changed;
}

class GuideEndToEndTest : public ::testing::Test {
protected:
    std::vector<unsigned char> screenNow() {
        int width = 0, height = 0;
        std::vector<unsigned char> pixels = game.screenPixels(width, height);
        screenWidth = width;
        return pixels;
    }
    // Hovers every page button in turn; each shows a page clearly unlike the one before.
    void pageThroughTheGuide() {
        std::vector<unsigned char> previous = screenNow();
        for (int page = 0; page < 10; ++page) {
            ScreenPoint p = pageButton(page == 0 ? 1 : (page == 1 ? 0 : page));
            game.moveTo(p);
            std::vector<unsigned char> now;
            auto deadline = deadlineIn(5);
            do {
                now = screenNow();
            } while (changedContent(previous, now, screenWidth) < 3000 && std::chrono::steady_clock::now() < deadline);
            EXPECT_GE(changedContent(previous, now, screenWidth), 3000) << "hovering page button " << page;
            previous = now;
        }
    }

    TemporaryHome home;
    GameProcess game{home};
    int screenWidth = 0;
};

// The guide opens from the star map and from a round, shows each of its ten pages as the
// pointer rests on its button, and Back returns to the scene that opened it.
TEST_F(GuideEndToEndTest, OpensFromTheStarMapAndFromARoundPagesByHoverAndGoesBack) {
    ASSERT_TRUE(game.waitForLogLine("Finished transitioning in for Scene \"Main Menu\"", 60.0));
    ASSERT_TRUE(game.clickToScene(mainMenuNewGame, "New Game"));
    ASSERT_TRUE(game.clickToScene(newGamePlay, "Navigation"));
    ASSERT_TRUE(game.clickToScene(topHudGuide, "Help"));
    pageThroughTheGuide();
    ASSERT_TRUE(game.clickToScene(guideBack, "Navigation"));

    game.moveTo(firstMapStart);
    ASSERT_TRUE(game.clickToScene(hoverCardPlay, "Combat"));
    ASSERT_TRUE(game.clickToScene(topHudGuide, "Help"));
    pageThroughTheGuide();
    ASSERT_TRUE(game.clickToScene(guideBack, "Combat"));
    EXPECT_EQ(game.logCount("ERROR:"), 0);
    ASSERT_TRUE(game.closeWindow());
    EXPECT_EQ(game.waitForExit(), 0);
}
}
