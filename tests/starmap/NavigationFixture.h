#pragma once
#include <memory>
#include <string>

#include "app/CommandHandler.h"
#include "combat/CombatRound.h"
#include "render/BitmapFont.h"
#include "starmap/SceneNavigation.h"
#include "starmap/StarMapFixture.h"
#include "support/GlFixture.h"
#include "ui/CommandId.h"
#include "ui/HudButtonSmall.h"
#include "ui/SceneRegistry.h"

// The navigation scene in the scene registry with the eighteen maps, driven as the game
// drives it: mouse events in screen reference pixels, every positive id of a press handed to
// the real command handler, and frames that hand over to the pending scene when a transition
// out ends. The combat round is played by a stand-in that only fades out and in, so a round
// is "won" by the stand-in asking for the star map again; the defeat scene is a stand-in too.
class NavigationFixture : public StarMapFixture {
protected:
    struct ScreenPoint {
        float x, y;
    };

    void SetUp() override {
        StarMapFixture::SetUp();
        resetRun();
        auto scene = std::make_unique<SceneNavigation>();
        navigation = scene.get();
        scenes.set(SceneId::Navigation, std::move(scene));
        scenes.set(SceneId::Combat, standIn("Combat"));
        scenes.set(SceneId::Defeat, standIn("Defeat"));
        scenes.set(SceneId::NewGame, standIn("New Game"));
        CombatRound::shared().combatState = CombatState::AwaitingOrders;
    }
    void TearDown() override {
        scenes.clear();
        deleteFonts();
        resetRun();
        StarMapFixture::TearDown();
    }

    // A scene that only fades, with the sequences 1 and 2 the real scenes pair with ours.
    static std::unique_ptr<Scene> standIn(const std::string& name) {
        auto scene = std::make_unique<Scene>(name);
        for (int index : {1, 2}) {
            scene->addTransitionStep(steps::StepFadeToBlack, scene->outSequences, index);
            scene->addTransitionStep(steps::StepFadeFromBlack, scene->inSequences, index);
        }
        return scene;
    }
    static void resetRun() {
        GameRun& run = GameRun::shared();
        run.currentMap = nullptr;
        run.currentPoint = nullptr;
        run.selectDifficulty(0);
        run.lives = run.coins = run.roundsPlayed = 0;
    }

    // Frames of the main loop until no scene change is under way.
    void settle() {
        for (int frame = 0; frame < 1000; ++frame) {
            if (scenes.activeScene && scenes.activeScene->update(0.02f))
                scenes.handOver();
            if (!scenes.pendingScene && scenes.activeScene && scenes.activeScene->transitionState == Scene::None)
                return;
        }
        ADD_FAILURE() << "the scenes did not settle";
    }
    // Play on the new-game screen with this map and level, until the star map is shown.
    void startGame(const std::string& mapName, int difficulty) {
        GameRun::shared().currentMap = &mapNamed(mapName);
        GameRun::shared().selectDifficulty(difficulty);
        scenes.activeScene = scenes.get(SceneId::NewGame);
        handleCommand(cmdStartGame);
        settle();
        ASSERT_EQ(scenes.activeScene, navigation);
    }

    static ScreenPoint onScreen(const StarMapPoint& point) { return {point.x * 540.0f, point.y * 540.0f}; }
    int mouse(ScreenPoint at, MouseAction action) {
        int id = navigation->onMouse(at.x, at.y, action);
        if (action == MouseAction::Press && id > 0)
            handleCommand(id);
        return id;
    }
    void moveTo(ScreenPoint at) { mouse(at, MouseAction::Move); }
    // The pointer comes to the point from off the map, so that no card open before covers it.
    void hover(const StarMapPoint& point) {
        moveTo(awayFromTheMap());
        moveTo(onScreen(point));
    }
    // A point well inside a button of a shown popup: 100 pixels into its shape, 20 below its top.
    static ScreenPoint inButton(const HudPanel& popup, const HudButton& button) {
        return {popup.x * 540.0f + static_cast<float>(HudComponent::wholePixels(button.offsetX) + button.margin + 100),
                popup.y * 540.0f + static_cast<float>(HudComponent::wholePixels(button.offsetY) - button.margin - 20)};
    }
    int pressButton(const HudPanel& popup, const HudButton& button) {
        ScreenPoint at = inButton(popup, button);
        moveTo(at);
        return mouse(at, MouseAction::Press);
    }
    // Hovers the point and presses Play on its card; the stand-in round is then won, and the
    // star map comes back with the round's result.
    void winRoundAt(const StarMapPoint& point) {
        hover(point);
        ASSERT_EQ(navigation->hoveredPoint, &point);
        ASSERT_EQ(pressButton(*navigation->pointPopup, *navigation->playButton), cmdPlayPoint);
        settle();
        ASSERT_EQ(scenes.activeScene, scenes.get(SceneId::Combat));
        requestScene(navigation, 1);
        settle();
        ASSERT_EQ(scenes.activeScene, navigation);
    }
    // A point the hover cards and popups do not cover: far off the map.
    static ScreenPoint awayFromTheMap() { return {800.0f, -400.0f}; }

    SceneRegistry& scenes = SceneRegistry::shared();
    SceneNavigation* navigation = nullptr;
};
