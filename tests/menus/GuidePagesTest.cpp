/*
 * Pins the guide's page table to literal expectations, without building a scene. The structural
 * test checks the number of pages, the section totals and the heading on top of each page. The
 * wording tests look items up by page, y and kind instead of by their place in the list, so an
 * item that moved or changed kind is reported as missing. Some texts are compared whole, others by
 * an excerpt plus a count of visible lines, and the last test fixes which pages carry a screenshot
 * and where it sits.
 */
#include "menus/GuidePages.h"

#include <gtest/gtest.h>
#include <string>

// The guide's page table checked against its wording as written, quirks included: a typo or a
// double space "fixed" in the table, or a lost space before a line feed, fails here.
namespace {
// Returns the first item that matches both y and kind, or nullptr, which callers must rule out
// before reading the text. A page number outside the table makes at() throw instead of reading
// past the end.
const GuideItem* itemAt(int page, int y, GuideItemKind kind) {
    for (const GuideItem& item : guidePages().at(static_cast<std::size_t>(page)))
        if (item.y == y && item.kind == kind)
            return &item;
    return nullptr;
}

// Visible lines: a trailing line feed ends the last line rather than starting another.
int lineCount(const std::string& text) {
    // Counting starts at one, so an empty text also counts as one line. "a\nb\n" gives 2: the
    // first line feed has a character after it and adds a line, the last has none and adds
    // nothing. "a\n\n" gives 2 as well, because the blank line counts.
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && i + 1 < text.size())
            ++lines;
    return lines;
}

TEST(GuidePagesTest, TenPagesInThreeSectionsEachUnderItsHeading) {
    // clang-format off
    const char* const headings[] = {"About",          "Overview",         "Overview (Continued)", "Rewards",
                                    "Overview",       "Overview (Continued)", "Starting a Round", "Commands",
                                    "During a Round", "Turret Abilities"};
    // clang-format on
    ASSERT_EQ(guidePages().size(), 10u);
    // The sections keep their own page counts apart from the page table, so the two can drift; a
    // page added to the table also needs its section's count raised.
    int pages = 0;
    for (const GuideSection& section : guideSections)
        pages += section.pageCount;
    EXPECT_EQ(pages, 10);
    for (int page = 0; page < 10; ++page) {
        const std::vector<GuideItem>& items = guidePages()[static_cast<std::size_t>(page)];
        // front() on an empty page would be undefined, so the test stops here first.
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.front().kind, GuideItemKind::Heading) << "page " << page;
        EXPECT_EQ(items.front().y, -130) << "page " << page;
        EXPECT_STREQ(items.front().text, headings[page]) << "page " << page;
    }
}

// Each case pins position, kind and the complete text, so trailing line feeds, double spaces and
// leading indents all count.
TEST(GuidePagesTest, TextsReadExactlyAsWritten) {
    using K = GuideItemKind;
    struct Case {
        int page, y;
        K kind;
        const char* text;
    };
    const Case cases[] = {
        {0, -173, K::Body,
         "This guide will probably make more sense once you've played the game a bit.\n\nStart by playing the "
         "beginner and easy difficulty levels and beginner maps.\n"},
        {3, -173, K::SubHeading, "Reveal"},
        {3, -199, K::Body, "  Makes the location of the exit visible."},
        {3, -277, K::Body, "  Moves the exit from it's current location to another possible exit point."},
        {3, -459, K::SubHeading, "Coin\n"},
        {3, -485, K::Body, "  Used to buy rewards from shops.  Gained, lost and used on the star map."},
        {3, -745, K::SubHeading, "Random\n"},
        {3, -771, K::Body, "  Can be any reward but not a shop.  You'll find out which when unlocked."},
        {7, -433, K::SubHeading, "Attack Command\n"},
        {7, -459, K::Body, "Left or right click on a turret and all selected ships will attack it.\n"},
        {7, -745, K::Body, "Pressing Q on the keyboard stops all selected ships from moving."},
        {8, -173, K::Body,
         "As your ships take damage their health bars will start to get low.  \nTemporarily move a low health ship "
         "out of the red circle so that it's out\nof range of the turrets.  The turrets will then select a new "
         "target.  Next\nmove the ship back in so that it will deal damage while no longer being \nattacked.\n\nKeep "
         "your ships close to the edge of the red circle so they can be moved \nout quickly.  If they are too close "
         "to the turrets they won't have enough \ntime to escape.\n\nKeep you ships spread out as much as possible.  "
         "Doing so makes it much \neasier to dodge projectiles.\n"},
        {9, -173, K::SubHeading, "Activated by Damage\n"},
        {9, -459, K::SubHeading, "Types of Abilities\n"},
    };
    for (const Case& c : cases) {
        const GuideItem* item = itemAt(c.page, c.y, c.kind);
        // A missing item ends the test here, since the next check reads through the pointer.
        ASSERT_NE(item, nullptr) << "page " << c.page << " at " << c.y;
        // Wrapping one side in std::string makes this a comparison of characters; two plain char
        // pointers would be compared by address.
        EXPECT_EQ(std::string(item->text), c.text) << "page " << c.page << " at " << c.y;
    }
}

TEST(GuidePagesTest, LongBodiesKeepTheirQuirksAndLineCounts) {
    struct Case {
        int page, y, lines;
        const char* excerpt;  // a piece of the text as written
    };
    // A page and y may come up more than once, as page 5 does, to test several excerpts of the
    // same body. The line count then has to be the same in each case.
    const Case cases[] = {
        {1, -173, 3, "possible exit points.  To win \nyou must get"},
        {2, -173, 14, "left corner of your screen.  \nIt shows"},
        {3, -355, 3, "If you lose all \n  your lives"},
        {3, -563, 6, "picked at random at of a price of one coin each.\n"},
        {4, -173, 3, "there is an enemy \nspace station in the center."},
        {5, -173, 20, "as a their new target.  Note that the turrets will still attack\nyour ships"},
        {5, -173, 20, "on harder difficulties. \nThis means"},
        {6, -173, 3, "more of your ships."},
        {7, -199, 8, "Using the Keyboard\n  Pressing 1 selects your group 1 ships.\n"},
        {7, -537, 6, "Right Click and Drag \n  Draws a line."},
        {9, -199, 3, "When a turrets health gets to a specified point it's ability activates."},
        {9, -329, 4, "? means that it's \nrandom"},
        {9, -485, 5, "Practice playing each \nability"},
    };
    for (const Case& c : cases) {
        const GuideItem* item = itemAt(c.page, c.y, GuideItemKind::Body);
        ASSERT_NE(item, nullptr) << "page " << c.page << " at " << c.y;
        std::string text = item->text;
        EXPECT_NE(text.find(c.excerpt), std::string::npos) << "page " << c.page << " lacks: " << c.excerpt;
        // The excerpt covers only a piece of the body; the line count also catches a break added
        // or lost elsewhere in it.
        EXPECT_EQ(lineCount(text), c.lines) << "page " << c.page << " at " << c.y;
    }
}

TEST(GuidePagesTest, ScreenshotsOnTheOverviewAndRoundStartPages) {
    const char* const screenshots[10] = {nullptr,
                                         "Tutorial Navigation Screenshot Main.png",
                                         nullptr,
                                         nullptr,
                                         "Tutorial Combat Screenshot Main.png",
                                         nullptr,
                                         "Tutorial Combat Screenshot Starting a Round.png",
                                         nullptr,
                                         nullptr,
                                         nullptr};
    for (int page = 0; page < 10; ++page) {
        std::string found;
        for (const GuideItem& item : guidePages()[static_cast<std::size_t>(page)])
            if (item.kind == GuideItemKind::Screenshot) {
                EXPECT_EQ(item.y, -273) << "page " << page;
                // Names are joined instead of overwritten, so a second screenshot on a page
                // lengthens the result and fails the comparison below. For a page listed as
                // nullptr nothing may be collected.
                found += item.text;
            }
        EXPECT_EQ(found, screenshots[page] ? screenshots[page] : "") << "page " << page;
    }
}
}
