/*
 * Sends button ids through handleCommand and checks four results: the GameRun state, what the New
 * Game screen shows, the pending scene and the lines of the settings file. Settings and the scene
 * registry are shared objects that outlive a test, so the fixture resets the settings and refills
 * three scene slots, and loops clear whatever a previous case could have left behind. The start-up
 * tests take the opposite path: they write a file first, then call load and applySettings in that
 * order, and read the result off the screens.
 */
#include "app/CommandHandler.h"
#include "app/SettingsApplier.h"
#include "menus/SceneMainMenu.h"
#include "platform/Settings.h"
#include "starmap/HudLabelLargeMap.h"
#include "starmap/SceneDefeat.h"
#include "starmap/SceneVictory.h"
#include "starmap/SetupScenesFixture.h"
#include "support/GlFixture.h"
#include "ui/HudLabelLarge.h"

#include "support/TestEnvironment.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

// The set-up and result commands and the start-up settings, on the real scenes in their
// registry slots, saving into the settings file of a temporary HOME.
namespace {
class SetupCommandsTest : public SetupScenesFixture {
protected:
    void SetUp() override {
        SetupScenesFixture::SetUp();
        SceneRegistry& scenes = SceneRegistry::shared();
        scenes.set(SceneId::MainMenu, std::make_unique<SceneMainMenu>());
        scenes.set(SceneId::Victory, std::make_unique<SceneVictory>());
        scenes.set(SceneId::Defeat, std::make_unique<SceneDefeat>());
        // The shared object may still hold what an earlier test loaded, so the loaded flag and the
        // values are put back before the settings are connected to the run.
        settings.settingsLoaded = false;
        settings.read = SettingsValues();
        connectSettingsToGameRun();
    }
    void TearDown() override {
        // Assigns through the reference, so the shared object itself returns to its default state
        // and the next test inherits nothing.
        settings = Settings();
        SetupScenesFixture::TearDown();
    }
    std::string settingsPath() const { return home.userFolder() + "settings.txt"; }
    // Line 4 holds the level, line 5 the map; empty when nothing was saved.
    std::vector<std::string> saved() { return readLines(settingsPath()); }
    // The result is ignored because the file may not exist yet, as in the first case of a loop.
    void forgetSaved() { std::remove(settingsPath().c_str()); }

    Settings& settings = Settings::shared();
};

TEST_F(SetupCommandsTest, ALevelFromTheListIsShownOnNewGameAndSaved) {
    struct Case {
        int id, level;
        const char* name;
    };
    // In these cases the level is the id minus 1001, so 1007 gives level 6.
    const Case cases[] = {{1001, 0, "Beginner 1"}, {1007, 6, "Hard 1"}, {1011, 10, "Insane"}};
    // A map other than 0 is needed: with map 0 the start-up cases below show level 8 being put
    // aside for level 0. The 4 must also reappear unchanged in the saved file.
    run.selectMap(4, true);
    for (const Case& c : cases) {
        // Without these two resets, the file and the pending scene of the previous case could
        // satisfy the checks of this one.
        forgetSaved();
        SceneRegistry::shared().pendingScene = nullptr;
        handleCommand(c.id);
        EXPECT_EQ(run.difficultyIndex, c.level) << c.id;
        EXPECT_EQ(newGame->difficultyLabel->text.text, c.name) << c.id;
        // Stops the test before saved() is indexed, since a missing file gives an empty list.
        ASSERT_EQ(saved().size(), 10u) << c.id;
        EXPECT_EQ(saved()[3], std::to_string(c.level)) << c.id;
        EXPECT_EQ(saved()[4], "4") << c.id;
        EXPECT_EQ(SceneRegistry::shared().pendingScene, newGame) << c.id;
    }
}

TEST_F(SetupCommandsTest, AMapFromTheListIsShownOnNewGameAndSaved) {
    struct Case {
        int id, map;
    };
    // Here the map is the id minus 1111, so 1124 gives map 13.
    const Case cases[] = {{1111, 0}, {1124, 13}, {1128, 17}};
    for (const Case& c : cases) {
        forgetSaved();
        SceneRegistry::shared().pendingScene = nullptr;
        handleCommand(c.id);
        EXPECT_EQ(run.currentMap, registry.map(c.map)) << c.id;
        EXPECT_EQ(newGame->mapPreview->map, registry.map(c.map)) << c.id;
        ASSERT_EQ(saved().size(), 10u) << c.id;
        EXPECT_EQ(saved()[4], std::to_string(c.map)) << c.id;
        EXPECT_EQ(SceneRegistry::shared().pendingScene, newGame) << c.id;
    }
}

TEST_F(SetupCommandsTest, BackFromTheMapListSavesAndBackFromTheLevelsDoesNot) {
    // Selected directly on the run rather than by a command, so no file exists until 1101 writes
    // map 9 to it.
    run.selectMap(9, false);
    handleCommand(1012);
    EXPECT_FALSE(fileExists(settingsPath()));
    EXPECT_EQ(SceneRegistry::shared().pendingScene, newGame);
    handleCommand(1101);
    ASSERT_EQ(saved().size(), 10u);
    EXPECT_EQ(saved()[4], "9");
}

TEST_F(SetupCommandsTest, TheSetUpAndResultButtonsLeadWhereTheySay) {
    struct Case {
        int id;
        SceneId to;
    };
    const Case cases[] = {{901, SceneId::DifficultySelect}, {903, SceneId::MapSelect}, {905, SceneId::MainMenu},
                          {1012, SceneId::NewGame},         {701, SceneId::NewGame},   {801, SceneId::NewGame},
                          {1202, SceneId::Defeat}};
    SceneRegistry& scenes = SceneRegistry::shared();
    for (const Case& c : cases) {
        scenes.pendingScene = nullptr;
        handleCommand(c.id);
        EXPECT_EQ(scenes.pendingScene, scenes.get(c.to)) << c.id;
    }
    // Checked once after the loop, because a file written by one of the cases would still be
    // there.
    EXPECT_FALSE(fileExists(settingsPath())) << "only choices are saved";
}

// Start-up: the settings read are applied to the set-up screens once they exist. The
// difficulty list is marked after the map, so "Beginner 1" shows the level it is played at.
struct StartCase {
    const char* name;
    const char* file;  // the settings file, none when empty
    int level, map;    // as the run holds them afterwards
    const char* levelName;
    ListMarks levelMarks, mapMarks;
    // The level held back while map 0 is played, or -1 when none is.
    int savedDifficulty;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class AppliedSettingsTest : public SetupCommandsTest, public ::testing::WithParamInterface<StartCase> {};

const std::string header = settingsHeader() + "\n1\n1\n";

TEST_P(AppliedSettingsTest, MarkTheLevelAndTheMapOnTheSetUpScreens) {
    const StartCase& c = GetParam();
    // With an empty text no file is created and load meets a missing one. The stream is a
    // temporary, closed at the end of its statement, so the content is on disk before load reads
    // it.
    if (*c.file)
        std::ofstream(settingsPath()) << header << c.file << "1\n1\n0\n0\n\n";
    settings.load();
    applySettings();
    EXPECT_EQ(run.difficultyIndex, c.level);
    EXPECT_EQ(run.selectedMapIndex, c.map);
    EXPECT_EQ(run.currentMap, registry.map(c.map));
    EXPECT_EQ(newGame->difficultyLabel->text.text, c.levelName);
    EXPECT_EQ(marksOf(*difficultySelect->panel), c.levelMarks);
    EXPECT_EQ(marksOf(*mapSelect->panel), c.mapMarks);
    EXPECT_EQ(newGame->savedDifficulty, c.savedDifficulty);
}

// Level 11 is kept but has no name and no mark, while map 20 is brought down to 17. Level 8
// survives on map 4, but on map 0 the run plays level 0 and 8 moves to savedDifficulty.
INSTANTIATE_TEST_SUITE_P(
    Start, AppliedSettingsTest,
    ::testing::Values(StartCase{"NoFile", "", 0, 0, "Beginner 1", {0, 0, {0}}, {0, 0, {0}}, -1},
                      StartCase{"Expert1OnCrossing1", "8\n4\n", 8, 4, "Expert 1", {1, 1, {8}}, {0, 0, {4}}, -1},
                      StartCase{"Expert1OnBeginner1", "8\n0\n", 0, 0, "Beginner 1", {0, 0, {0}}, {0, 0, {0}}, 8},
                      StartCase{"LevelAndMapBeyondTheTables", "11\n20\n", 11, 17, "", {1, 1, {}}, {2, 2, {17}}, -1}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The level put aside for "Beginner 1" at start-up comes back, marked, with the next map.
TEST_F(SetupCommandsTest, TheLevelPutAsideAtStartUpComesBackMarkedWithAnotherMap) {
    std::ofstream(settingsPath()) << header << "8\n0\n1\n1\n0\n0\n\n";
    settings.load();
    applySettings();
    // Map 4 by its list command: leaving map 0 restores level 8, and the save must contain the
    // restored level, not the 0 played until now.
    handleCommand(1111 + 4);
    EXPECT_EQ(run.difficultyIndex, 8);
    EXPECT_EQ(newGame->difficultyLabel->text.text, "Expert 1");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(marksOf(*difficultySelect->panel), (ListMarks{1, 1, {8}}));
    EXPECT_EQ(saved()[3], "8");
    EXPECT_EQ(saved()[4], "4");
}
}
