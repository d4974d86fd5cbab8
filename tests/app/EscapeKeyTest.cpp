/*
 * Checks which command Escape gives for a scene, without carrying the command out. The tests set
 * the state of the shared scenes and the shared tutorial directly, then ask for the command.
 */
#include "app/EscapeKey.h"
#include "starmap/SceneNavigation.h"
#include "support/GlFixture.h"
#include "support/HeadlessGame.h"
#include "tutorial/TutorialState.h"
#include "ui/CommandId.h"
#include "ui/SceneRegistry.h"

namespace {
// What Escape gives on each screen of the whole game, with the screen settled.
class EscapeKeyTest : public GlFixture {
protected:
    // Ends any transition first, because a scene in transition gives cmdNone and would hide the
    // screen's own answer.
    int commandOn(SceneId id) {
        Scene* scene = SceneRegistry::shared().get(id);
        scene->transitionState = Scene::None;
        return escapeKey::commandFor(scene);
    }

    // Built anew for each test after the GL base class is constructed, and destroyed before it.
    HeadlessGame game;
};

TEST_F(EscapeKeyTest, EachScreenGoesBackAsItsBackButtonAndTheGameScreensOpenTheMenu) {
    const struct {
        SceneId scene;
        int command;
    } cases[] = {
        // clang-format off
        {SceneId::Settings, cmdSettingsBack},    {SceneId::NewGame, cmdNewGameBack},
        {SceneId::DifficultySelect, cmdDifficultyBack}, {SceneId::MapSelect, cmdMapSelectBack},
        {SceneId::InGameMenu, cmdInGameBack},    {SceneId::Quit, cmdQuitBack},
        {SceneId::Surrender, cmdSurrenderBack},  {SceneId::Help, cmdGuideBack},
        {SceneId::Feedback, cmdFeedbackBack},    {SceneId::Combat, cmdOpenInGameMenu},
        {SceneId::Navigation, cmdOpenInGameMenu}, {SceneId::MainMenu, cmdNone},
        {SceneId::Loading, cmdNone},             {SceneId::Victory, cmdNone},
        {SceneId::Defeat, cmdNone},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(commandOn(c.scene), c.command) << "scene " << static_cast<int>(c.scene);
}

TEST_F(EscapeKeyTest, NothingDuringATransitionOrWhileATutorialStepWaitsForItsAction) {
    Scene* combat = SceneRegistry::shared().get(SceneId::Combat);
    combat->transitionState = Scene::In;
    // Asked directly, since commandOn would overwrite the transition state set above.
    EXPECT_EQ(escapeKey::commandFor(combat), cmdNone);

    Tutorial script;
    script.steps.push_back(std::make_unique<TutorialStep>());
    TutorialStep& step = *script.steps.back();
    step.state = StepState::Shown;
    step.task = 1;
    TutorialState& tutorial = TutorialState::shared();
    tutorial.tutorialRunning = true;
    tutorial.currentTutorial = &script;
    tutorial.currentStepIndex = 0;
    EXPECT_EQ(commandOn(SceneId::Combat), cmdNone) << "the step asks for key 1";
    // Only the task changes while the step stays shown, so the different answer comes from the
    // task alone.
    step.task = freePlayTask;
    EXPECT_EQ(commandOn(SceneId::Combat), cmdOpenInGameMenu) << "free play";
    // The script is a local of this test, so the shared state must let go of it before it is
    // destroyed.
    tutorial.tutorialRunning = false;
    tutorial.currentTutorial = nullptr;
}

TEST_F(EscapeKeyTest, OnTheStarMapTheShopClosesFirst) {
    auto* navigation = SceneRegistry::shared().get<SceneNavigation>(SceneId::Navigation);
    // Without a popup this screen gives cmdOpenInGameMenu, as the table above expects, so the
    // popup state alone makes the difference.
    navigation->popupState = SceneNavigation::ShopPopupShown;
    EXPECT_EQ(commandOn(SceneId::Navigation), cmdShopBack);
    navigation->popupState = SceneNavigation::NoPopup;
}
}
