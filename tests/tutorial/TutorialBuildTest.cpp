/*
 * Checks the tutorial scripts as the fixture's SetUp builds them, before any script is chosen or
 * run. The expected steps are written out by hand as one opening shared by all four scripts plus a
 * tail for each, and are compared with both the built steps and the rows they come from. Further
 * tests measure the hint points around the station and the size and place of message panels, and
 * the last one releases the scripts. Positions are stored in units of 540 pixels and are mostly
 * converted to pixels before they are compared.
 */
#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialHints.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/TutorialSteps.h"
#include "ui/HudPanel.h"

#include <cmath>
#include <vector>

namespace {
const float degrees = 3.1415927f / 180.0f;

// Field order matters, as the tables below fill it by position: trigger, task, delay, message.
struct ExpectedStep {
    int trigger, task;
    float delay;
    const char* message;  // written out once more, spaces before line feeds and all
};

// The six steps every script starts with, so script indices 0 to 5 mean the same step in all four.
const ExpectedStep opening[6] = {
    {0, 1, 0.0f, "Press 1 to select your group 1\nships."},
    {0, 5, 0.0f, "Right click and drag as shown to \ngive them a move command."},
    {0, 6, 0.0f, "Click the enemy turret to give \nan attack command."},
    {0, 2, 0.0f, "Press 2 to select your group 2\nships."},
    {0, 5, 0.0f, "Right click and drag as shown to \ngive them a move command."},
    {0, 10, 0.0f, "Click the enemy turret to give \nan attack command."},
};
// Indexed by script and appended to the opening, which gives 10, 12, 11 and 7 steps in all. Own
// step k therefore sits at script index 6 + k, counting from 0, and each script ends with a step
// of task 100.
const std::vector<ExpectedStep> ownSteps[4] = {
    {{20, 20, 6.0f, "Two ships health is getting low. \n\nLeft click and drag to select \nthem."},
     {0, 30, 0.0f, "Click to move them out of range."},
     {0, 30, 1.5f, "Click to move them back in range\nso they can attack again."},
     {0, 100, 0.0f, "Now you're in control."}},
    {{20, 14, 3.5f, "A ship will be hit by a purple bolt. \n\nLeft click and drag to select \nit."},
     {0, 30, 0.0f, "Click to move it."},
     {20, 20, 2.5f, "Two ships health is getting low. \n\nLeft click and drag to select \nthem."},
     {0, 30, 0.0f, "Click to move them out of range."},
     {0, 30, 1.5f, "Click to move them back in range\nso they can attack again."},
     {0, 100, 0.0f, "Now you're in control.\n\nTry to dodge the purple bolts."}},
    {{16, 13, 0.1f, "Your ships are hitting a shield.\n\nClick the enemy turret to give \nan attack command."},
     {20, 20, 6.0f, "Two ships health is getting low. \n\nLeft click and drag to select \nthem."},
     {0, 30, 0.0f, "Click to move them out of range."},
     {0, 30, 1.5f, "Click to move them back in range\nso they can attack again."},
     {0, 100, 0.0f, "Now you're in control.\n\nTry to avoid hitting the shields."}},
    {{0, 100, 0.0f, "Now you're in control.\n\nRemember to move ships back in\nrange so they can attack again."}},
};

// Counts line feeds plus one, so a blank line counts too: "One\n\nthree." gives 3, and an empty
// text gives 1.
int lineCount(const char* text) {
    int lines = 1;
    for (const char* c = text; *c; ++c)
        lines += *c == '\n';
    return lines;
}

class TutorialBuildTest : public TutorialFixture {
protected:
    // Neither index is checked, so callers must stay within the step counts of the tables above.
    // The reference is valid only until the scripts are released.
    static TutorialStep& builtStep(int script, int index) {
        return *tutorial().tutorials[static_cast<std::size_t>(script)].steps[static_cast<std::size_t>(index)];
    }
    // One unit is 540 pixels, half the height of the fixture's 1920 × 1080 viewport.
    static Vec2 px(Vec2 gl) { return gl * 540.0f; }
};

// The scripts as built: every step's trigger, task and delay, and its message laid out in a
// panel of the message's own height (the messages themselves are checked against the table
// the scripts are built from).
TEST_F(TutorialBuildTest, TheFourScriptsAreBuiltStepByStep) {
    ASSERT_EQ(tutorial().tutorials.size(), 4u);
    for (int script = 0; script < 4; ++script) {
        std::vector<ExpectedStep> expected(opening, opening + 6);
        expected.insert(expected.end(), ownSteps[script].begin(), ownSteps[script].end());
        std::vector<const TutorialScriptRow*> rows = scriptRows(script);
        // Both sizes are asserted, not just expected, because the loop below indexes the steps and
        // the rows with the same i.
        ASSERT_EQ(tutorial().tutorials[static_cast<std::size_t>(script)].steps.size(), expected.size()) << script;
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const TutorialStep& step = builtStep(script, static_cast<int>(i));
            const std::string where = "script " + std::to_string(script) + " step " + std::to_string(i + 1);
            EXPECT_EQ(step.trigger, expected[i].trigger) << where;
            EXPECT_EQ(step.task, expected[i].task) << where;
            EXPECT_EQ(step.delay, expected[i].delay) << where;
            // Wrapped in a string so that the characters are compared rather than two pointers.
            EXPECT_EQ(std::string(rows[i]->message), expected[i].message) << where;
            EXPECT_EQ(step.state, StepState::Waiting) << where;
            EXPECT_EQ(step.lastPhase, 100) << where;
            ASSERT_TRUE(step.messagePanel && step.messagePanel->background) << where;
            // A two-line message, for example, has a frame height of 71, and its background is 91
            // pixels high.
            EXPECT_EQ(step.messagePanel->background->height, messageFrameHeight(lineCount(expected[i].message)) + 20.0f)
                << where;
        }
    }
}

// The hints' points: key hints left of the ships, the two groups' lines on the inner circle
// around the station, the point outside the attack circle and the one back inside.
TEST_F(TutorialBuildTest, TheHintPointsLieAroundTheStation) {
    const TutorialHints& hints = *TutorialHints::get();
    const Vec2 centre = px(CombatRound::shared().field.stationCentre);
    // Polar positions around the station's centre, radius in pixels and angle in degrees. The two
    // lines start 15 degrees either side of 180, so the straight line between those starts crosses
    // 180 degrees at 357.3 × cos 15°, about 345.1 pixels, which is where the point back in range
    // lies.
    const struct {
        const char* name;
        Vec2 point;
        float radiusPx, angle;
    } around[] = {
        {"group 1 line start", hints.group1LineStart, 357.3f, 165.0f},
        {"group 1 line end", hints.group1LineEnd, 357.3f, 90.0f},
        {"group 2 line start", hints.group2LineStart, 357.3f, 195.0f},
        {"group 2 line end", hints.group2LineEnd, 357.3f, 270.0f},
        {"out of range", hints.outPoint, 436.7f, 180.0f},
        {"back in range", hints.backPoint, 357.3f * std::cos(15.0f * degrees), 180.0f},
    };
    for (const auto& p : around) {
        Vec2 expected = centre + fromAngle(p.angle * degrees) * p.radiusPx;
        EXPECT_NEAR(px(p.point).x, expected.x, 0.05f) << p.name;
        EXPECT_NEAR(px(p.point).y, expected.y, 0.05f) << p.name;
    }
    // The key hints are stored at x = -1.45 and y = ±0.525, which times 540 gives -783 and ±283.5.
    EXPECT_EQ(px(builtStep(0, 0).pointA).x, -783.0f);
    EXPECT_NEAR(px(builtStep(0, 0).pointA).y, 283.5f, 1e-3f);
    EXPECT_NEAR(px(builtStep(0, 3).pointA).y, -283.5f, 1e-3f);
    // Steps 1 and 4 belong to the shared opening, so every script must use the same two lines.
    for (int script = 0; script < 4; ++script) {
        EXPECT_EQ(builtStep(script, 1).pointA, hints.group1LineStart);
        EXPECT_EQ(builtStep(script, 1).pointB, hints.group1LineEnd);
        EXPECT_EQ(builtStep(script, 4).pointA, hints.group2LineStart);
        EXPECT_EQ(builtStep(script, 4).pointB, hints.group2LineEnd);
    }
    // Indices 7 and 8 are script 0's second and third own steps, the moves out of range and back.
    EXPECT_EQ(builtStep(0, 7).pointA, hints.outPoint);
    EXPECT_EQ(builtStep(0, 8).pointA, hints.backPoint);
    // The click that moves the single ship selected in the step before; its hint is tied to a
    // group and an index.
    const TutorialStep& follow = builtStep(1, 7);
    EXPECT_EQ(follow.followGroup, 1);
    EXPECT_EQ(follow.followIndex, 1);
    EXPECT_EQ(follow.followAngleSteps, -1);
}

// A message panel's frame grows with its lines; its right edge stays 928 pixels right of the
// screen centre and its top 450 pixels above it, below the top HUD.
TEST_F(TutorialBuildTest, MessagePanelsAreAsHighAsTheirLinesAndSitInTheUpperRight) {
    // The height does not grow by a fixed amount per line: the steps are 24, 30 and 24 pixels, so
    // each line count needs its own case.
    const struct {
        const char* message;
        int frameHeight;
    } cases[] = {
        {"One line.", 47},
        {"One\ntwo.", 71},
        {"One\n\nthree.", 101},
        {"One\ntwo\nthree\nfour.", 125},
    };
    for (const auto& c : cases) {
        std::unique_ptr<HudPanel> panel = makeMessagePanel(c.message);
        int lines = lineCount(c.message);
        EXPECT_EQ(messageFrameHeight(lines), c.frameHeight) << lines << " lines";
        // The frame's top and bottom pieces and its band take 20 pixels beyond the height it is built for.
        EXPECT_EQ(panel->background->height, c.frameHeight + 20.0f) << lines << " lines";
        EXPECT_EQ(panel->background->width, 545.0f);
        // The panel's x is in units of 540 pixels but its width is already in pixels, so only x is
        // scaled. The left edge comes out at 928 - 545 = 383 pixels.
        EXPECT_NEAR(panel->x * 540.0f + panel->background->width, 928.0f, 1e-3f);
        EXPECT_NEAR(panel->y * 540.0f, 450.0f, 1e-3f);
        ASSERT_EQ(panel->rows.size(), 1u);
        EXPECT_EQ(panel->rows[0].components.size(), 1u);
    }
}

TEST_F(TutorialBuildTest, ReleasingDeletesEveryScriptAndLogsIt) {
    // With no map set, one round played selects script 1, so a tutorial is running when the
    // scripts are released.
    GameRun::shared().roundsPlayed = 1;
    chooseTutorial();
    ASSERT_TRUE(tutorial().tutorialRunning);
    releaseTutorials();
    EXPECT_TRUE(tutorial().tutorials.empty());
    EXPECT_FALSE(tutorial().tutorialRunning);
    EXPECT_EQ(tutorial().currentStep(), nullptr);
    // The entry must be the log's last line, so anything logged after it during the release would
    // fail this.
    EXPECT_EQ(readLines(newestLog(home)).back(), "Deallocated tutorial");
    ASSERT_NE(TutorialHints::get(), nullptr) << "the hint pictures stay for the rest of the process";
}
}
