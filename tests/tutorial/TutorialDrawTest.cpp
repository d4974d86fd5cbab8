#include "tutorial/TutorialDraw.h"
#include "tutorial/TutorialFixture.h"

namespace {
// The overlay alone, drawn into the test's cleared 1920 × 1080 target and read back.
class TutorialDrawTest : public TutorialFixture {
protected:
    std::uint32_t pixelAfterDrawing(Vec2 referencePoint) {
        gl.clear();
        drawTutorial(1.0f);
        return gl.pixelAt(static_cast<int>(referencePoint.x), static_cast<int>(referencePoint.y));
    }
    static Vec2 px(Vec2 gl) { return gl * 540.0f; }

    const Vec2 insidePanel{650.0f, 420.0f};
    // Within the hint pictures, from their top-left corner: the key's face, the mouse's body
    // and its left button.
    const Vec2 keyFace{14.0f, -40.0f}, mouseBody{50.0f, -85.0f}, leftButton{38.0f, -50.0f};
};

TEST_F(TutorialDrawTest, OnlyAShownStepIsDrawnWithItsMessageInTheUpperRight) {
    TutorialStep& key = runOwnStep(0, 1, {-1.45f, 0.525f});
    Vec2 keyPoint = px(key.pointA) + keyFace;
    EXPECT_EQ(pixelAfterDrawing(insidePanel), 0u) << "a waiting step draws nothing";
    EXPECT_EQ(pixelAfterDrawing(keyPoint), 0u);
    tutorialUpkeep(0.02f);
    ASSERT_TRUE(tutorial().stepShown());
    EXPECT_NE(pixelAfterDrawing(insidePanel), 0u);
    EXPECT_NE(pixelAfterDrawing(keyPoint), 0u);
    EXPECT_EQ(pixelAfterDrawing({0, 0}), 0u);
    key.hintTimer = 0.9f;
    std::uint32_t dark = pixelAfterDrawing(keyPoint);
    key.hintTimer = 1.5f;
    EXPECT_NE(pixelAfterDrawing(keyPoint), dark) << "the fill lights the key";
    tutorial().tutorialRunning = false;
    EXPECT_EQ(pixelAfterDrawing(insidePanel), 0u) << "nothing without a running tutorial";
}

// A click hint sits on the turret its step names, pressing its left button in phase 1; a drag
// hint rests at the end point in its last phase with the whole line drawn behind it.
TEST_F(TutorialDrawTest, MouseHintsAreDrawnOnTheirTurretAndAtTheEndOfTheirDrag) {
    CombatRound::shared().combatState = CombatState::Setup;
    pass();
    TutorialStep& click = runOwnStep(0, stepTask::firstTurret + 5);  // group 2, turret 2
    tutorialUpkeep(0.02f);
    Vec2 turretPoint = px(turret(2, 2).position);
    EXPECT_NE(pixelAfterDrawing(turretPoint + mouseBody), 0u);
    EXPECT_EQ(pixelAfterDrawing(px(turret(1, 2).position) + mouseBody), 0u);
    click.hintPhase = 0;
    std::uint32_t released = pixelAfterDrawing(turretPoint + leftButton);
    click.hintPhase = 1;
    click.hintTimer = click.hintPeriod;
    EXPECT_NE(pixelAfterDrawing(turretPoint + leftButton), released) << "the left button lights";

    TutorialStep& drag = runOwnStep(0, stepTask::lineMove, {-0.6f, 0.2f}, {-0.2f, 0.5f});
    tutorialUpkeep(0.02f);
    drag.hintPhase = 4;
    EXPECT_NE(pixelAfterDrawing(px(drag.pointB) + mouseBody), 0u);
    EXPECT_EQ(pixelAfterDrawing(px(drag.pointA) + mouseBody), 0u);
    EXPECT_NE(pixelAfterDrawing(px((drag.pointA + drag.pointB) / 2)), 0u) << "the line from start to end";
    drag.hintPhase = 0;
    EXPECT_EQ(pixelAfterDrawing(px((drag.pointA + drag.pointB) / 2)), 0u) << "no line before the press";
}
}
