/*
 * Checks the three set-up screens, New Game, difficulty select and map select, against the one run
 * they share. Choosing a map or level changes the run, and the labels, previews and list marks of
 * the screens have to follow it. The first map is special: it forces the lowest level, and the New
 * Game screen keeps the player's level until another map is chosen. The last test plays the
 * transitions out of New Game frame by frame.
 */
#include "starmap/HudButtonMapSelect.h"
#include "starmap/HudLabelLargeMap.h"
#include "starmap/SetupScenesFixture.h"
#include "ui/HudButtonLargeLong.h"
#include "ui/HudLabelLarge.h"
#include "ui/HudLabelLargeWithQty.h"

#include <algorithm>
#include <gtest/gtest.h>

// The set-up scenes built with the game's pictures, driven as the commands and the pointer
// drive them.
namespace {
using GameSetupTest = SetupScenesFixture;

// Indices count from 0 and lead to the button ids: a map button has id 1111 + index, a level
// button 1001 + index. Uneven 2, index 17, is therefore 1128.
const int beginner1 = 0, crossing1 = 4, crossing2 = 5, branched2 = 13, uneven2 = 17;
const int hard1 = 6, expert1 = 8;

TEST_F(GameSetupTest, TheScreensAreCentredAndTheirListsPagedBySix) {
    struct Case {
        const char* what;
        HudPanel* panel;
        int left, top;
    };
    const Case panels[] = {
        {"new game 1054 x 638", newGame->panels.front().get(), -527, 319},
        {"difficulty 624 x 696", difficultySelect->panel, -312, 348},
        {"map select 1241 x 789", mapSelect->panel, -620, 394},
    };
    for (const Case& c : panels) {
        // Panels sit half their size left of and above the centre, and an odd size loses its half
        // pixel: 1241 x 789 gives -620 and 394.
        EXPECT_EQ(HudComponent::wholePixels(c.panel->x), c.left) << c.what;
        EXPECT_EQ(HudComponent::wholePixels(c.panel->y), c.top) << c.what;
    }
    struct Entry {
        const char* what;
        HudPanel* panel;
        int row, k, id, x, y;
    };
    // Row 1 holds the page buttons and the list pages start at row 2, so an entry has row 2 +
    // index / 6 and k = index % 6: Insane, index 10, is row 3, k 4. Levels are 78 pixels apart, so
    // it lies at -99 - 4 * 78 = -411. Maps stand in two columns.
    const Entry entries[] = {
        {"Beginner 1", difficultySelect->panel, 2, 0, 1001, 79, -99},
        {"Moderate 2", difficultySelect->panel, 2, 5, 1006, 79, -489},
        {"Insane, on page 2", difficultySelect->panel, 3, 4, 1011, 79, -411},
        {"difficulty page 2", difficultySelect->panel, 1, 1, 2, 472, -567},
        {"Beginner 2", mapSelect->panel, 2, 1, 1112, 370, -102},
        {"Branched 2, on page 3", mapSelect->panel, 4, 1, 1124, 370, -102},
        {"Uneven 1", mapSelect->panel, 4, 4, 1127, 55, -474},
        {"map page 3", mapSelect->panel, 1, 2, 3, 574, -660},
    };
    for (const Entry& e : entries) {
        auto* button = component<HudButton>(*e.panel, e.row, e.k);
        ASSERT_NE(button, nullptr) << e.what;
        EXPECT_EQ(button->id, e.id) << e.what;
        EXPECT_EQ(HudComponent::wholePixels(button->offsetX), e.x) << e.what;
        EXPECT_EQ(HudComponent::wholePixels(button->offsetY), e.y) << e.what;
    }
    // Two rows come before the pages: eleven levels need two pages, which makes 4 rows, and
    // eighteen maps need three, which makes 5.
    EXPECT_EQ(difficultySelect->panel->rows.size(), 4u);
    EXPECT_EQ(mapSelect->panel->rows.size(), 5u);
    EXPECT_EQ(component<HudButtonMapSelect>(*mapSelect->panel, 4, 1)->map, registry.map(branched2));
}

TEST_F(GameSetupTest, AChosenMapIsClampedToTheRegistryAndShownOnBothScreens) {
    struct Case {
        int requested, chosen;
    };
    // Both ends are clamped: -5 becomes 0, and 18, one past the last map, becomes 17.
    const Case cases[] = {{-5, 0}, {0, 0}, {7, 7}, {branched2, branched2}, {17, 17}, {18, 17}, {1000, 17}};
    for (const Case& c : cases) {
        run.selectMap(c.requested, true);
        std::string where = "map " + std::to_string(c.requested);
        StarMap* chosen = registry.map(c.chosen);
        EXPECT_EQ(run.selectedMapIndex, c.chosen) << where;
        EXPECT_EQ(run.currentMap, chosen) << where;
        EXPECT_EQ(newGame->mapPreview->map, chosen) << where;
        EXPECT_EQ(newGame->mapPreview->text.text, chosen->name) << where;
        EXPECT_EQ(mapSelect->shownMap, chosen) << where;
        EXPECT_EQ(mapSelect->mapPreview->map, chosen) << where;
        // The page follows from the index, 13 / 6 = 2 for the third page, and only the chosen map
        // is marked.
        EXPECT_EQ(marksOf(*mapSelect->panel), (ListMarks{c.chosen / 6, c.chosen / 6, {c.chosen}})) << where;
    }
}

// A pressed map button is marked by the list itself, so the command leaves the list alone.
TEST_F(GameSetupTest, AMapChosenWithoutMarkingLeavesTheListAsItIs) {
    // Marks page 2 first, so that a list wrongly following the second call would move to page 0.
    run.selectMap(branched2, true);
    run.selectMap(crossing1, false);
    EXPECT_EQ(run.selectedMapIndex, crossing1);
    EXPECT_EQ(mapSelect->shownMap, registry.map(crossing1));
    EXPECT_EQ(marksOf(*mapSelect->panel), (ListMarks{2, 2, {branched2}}));
}

TEST_F(GameSetupTest, BeginnerOneIsPlayedAtBeginnerOneAndGivesTheLevelBackAfterwards) {
    auto* difficultyButton = newGame->difficultyButton;
    HudLabelLarge* label = newGame->difficultyLabel;
    run.selectMap(crossing1, true);
    // Selecting a level here only prepares the run; the label and the list are then brought into
    // line by the two calls that follow.
    run.selectDifficulty(hard1);
    newGame->refreshNewGameLabels();
    difficultySelect->markLevel(hard1);
    EXPECT_EQ(label->text.text, "Hard 1");

    // Passing false spares only the map list. The level is still forced to 0 and the difficulty
    // list is marked anew.
    run.selectMap(beginner1, false);
    EXPECT_EQ(run.difficultyIndex, 0);
    EXPECT_FLOAT_EQ(run.turretDamageScale, 0.5714286f);
    EXPECT_EQ(label->text.text, "Beginner 1");
    EXPECT_EQ(label->iconIndex, 0);
    EXPECT_EQ(difficultyButton->mode, HudComponent::Disabled);
    EXPECT_EQ(label->mode, HudComponent::Disabled);
    EXPECT_EQ(newGame->savedDifficulty, hard1);
    EXPECT_EQ(marksOf(*difficultySelect->panel), (ListMarks{0, 0, {0}})) << "the list shows the level played";

    // The level in force is now 0. Putting that aside as well would overwrite the saved 6, and the
    // player's level would be lost.
    run.selectMap(beginner1, false);
    EXPECT_EQ(newGame->savedDifficulty, hard1) << "choosing it again keeps the level put aside";

    // Any other map ends the forced level: the saved one returns to the run, the label and the
    // list, and savedDifficulty goes back to -1, which stands for nothing saved.
    run.selectMap(crossing2, false);
    EXPECT_EQ(run.difficultyIndex, hard1);
    EXPECT_FLOAT_EQ(run.turretDamageScale, 1.0f);
    EXPECT_EQ(label->text.text, "Hard 1");
    EXPECT_EQ(difficultyButton->mode, HudComponent::Normal);
    EXPECT_EQ(label->mode, HudComponent::Normal);
    EXPECT_EQ(newGame->savedDifficulty, -1);
    EXPECT_EQ(marksOf(*difficultySelect->panel), (ListMarks{1, 1, {hard1}})) << "marked again when given back";
    // With nothing saved any more, a further change of map leaves the level alone.
    run.selectMap(crossing1, false);
    EXPECT_EQ(run.difficultyIndex, hard1);
}

TEST_F(GameSetupTest, BeginnerOneAtTheFirstLevelPutsNothingAside) {
    run.selectMap(beginner1, true);
    // The run is already at level 0, so there is nothing to give back later and the value stays
    // -1.
    EXPECT_EQ(newGame->savedDifficulty, -1);
    run.selectMap(uneven2, true);
    EXPECT_EQ(run.difficultyIndex, 0);
    EXPECT_EQ(newGame->difficultyButton->mode, HudComponent::Normal);
}

// The panel offers map buttons only on the page shown, so the pointer visits page 3 first.
TEST_F(GameSetupTest, TheInformationFollowsTheHoveredMapButtonAndFallsBackToTheChosenMap) {
    run.selectMap(crossing1, true);
    HudPanel& list = *mapSelect->panel;
    // Checks the preview and the three labels together, since they have to describe the same map
    // at each step.
    auto expectInfo = [&](const char* name, const char* size, int sizeIcon, const char* starts, const char* exits) {
        EXPECT_EQ(mapSelect->mapPreview->text.text, name);
        EXPECT_EQ(mapSelect->sizeLabel->text.text, size) << name;
        EXPECT_EQ(mapSelect->sizeLabel->iconIndex, sizeIcon) << name;
        EXPECT_EQ(mapSelect->startPointsLabel->value.text, starts) << name;
        EXPECT_EQ(mapSelect->possibleExitsLabel->value.text, exits) << name;
    };
    expectInfo("Crossing 1", "Short", 1, "2", "2");

    pointAt(*mapSelect, list, *component<HudButton>(list, 1, 2), MouseAction::Press);
    // The id returned is that of the button under the pointer, 1111 + 17.
    EXPECT_EQ(pointAt(*mapSelect, list, *component<HudButton>(list, 4, 5)), 1128);
    expectInfo("Uneven 2", "Normal", 2, "1", "3");
    EXPECT_EQ(run.selectedMapIndex, crossing1) << "hovering chooses nothing";

    // A button that stands for no map counts as hovering none, so the chosen map's details return.
    pointAt(*mapSelect, list, *component<HudButton>(list, 0, 0));  // Back
    expectInfo("Crossing 1", "Short", 1, "2", "2");
    // Letting go of the mouse over a map button shows its details just as moving onto it does.
    pointAt(*mapSelect, list, *component<HudButton>(list, 4, 0), MouseAction::Release);
    expectInfo("Branched 1", "Short", 1, "1", "4");
    // Far outside the panel no button is hit, and the display falls back again.
    mapSelect->onMouse(-10000, -10000, MouseAction::Move);
    expectInfo("Crossing 1", "Short", 1, "2", "2");
}

TEST_F(GameSetupTest, AnIndexOutsideTheRegistryKeepsTheInformationShown) {
    mapSelect->showMapInfo(uneven2, false);
    // An index without a map clears shownMap but leaves the preview and labels as they were.
    mapSelect->showMapInfo(-1, false);
    EXPECT_EQ(mapSelect->shownMap, nullptr);
    EXPECT_EQ(mapSelect->mapPreview->map, registry.map(uneven2));
    EXPECT_EQ(mapSelect->possibleExitsLabel->value.text, "3");
    // The preview still holds this map, yet asking for it again has to set shownMap once more.
    mapSelect->showMapInfo(uneven2, false);
    EXPECT_EQ(mapSelect->shownMap, registry.map(uneven2));
}

TEST_F(GameSetupTest, TheDifficultyLabelShowsTheLevelOrNothingOutsideTheTable) {
    const int levels[] = {0, expert1, 10, 11};
    const char* const names[] = {"Beginner 1", "Expert 1", "Insane", ""};
    for (int i = 0; i < 4; ++i) {
        run.selectDifficulty(levels[i]);
        newGame->refreshNewGameLabels();
        EXPECT_EQ(newGame->difficultyLabel->text.text, names[i]) << levels[i];
        // The icon index is passed on unchanged even for 11, which has no name.
        EXPECT_EQ(newGame->difficultyLabel->iconIndex, levels[i]) << levels[i];
    }
}
}

namespace {
// The start of a game leaves New Game through its third out-sequence, which ends in black;
// the navigation scene enters through the matching in-sequence.
TEST_F(GameSetupTest, LeavingForAGameEndsInBlack) {
    ASSERT_EQ(newGame->outSequences.size(), 3u);
    // The sequence at index 1 is empty but keeps its place, so that index 2 stays the start of a
    // game.
    EXPECT_TRUE(newGame->outSequences[1].empty());
    ASSERT_EQ(newGame->inSequences.size(), 3u);
    newGame->startTransitionOut(2);
    float darkest = 1.0f;
    bool finished = false;
    // At most 100 frames of 0.02, 2 in all, so a transition that never ends fails the test instead
    // of hanging it.
    for (int frame = 0; frame < 100 && !finished; ++frame) {
        finished = newGame->update(0.02f);
        // Keeps the lowest alpha of all frames, so the check does not depend on the value left
        // after the last one.
        darkest = std::min(darkest, newGame->backdropAlpha);
    }
    EXPECT_TRUE(finished);
    EXPECT_LT(darkest, 0.1f);
    // Started after the dark transition, this also shows that the low alpha does not carry over
    // into the next way out.
    newGame->startTransitionOut(0);
    newGame->update(0.02f);
    EXPECT_FLOAT_EQ(newGame->backdropAlpha, 1.0f) << "a menu move keeps the backdrop";
}
}
