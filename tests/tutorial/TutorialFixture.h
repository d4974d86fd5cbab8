#pragma once
#include <functional>
#include <memory>

#include "app/AppState.h"
#include "combat/CombatFixture.h"
#include "combat/SceneCombat.h"
#include "render/BitmapFont.h"
#include "support/GlFixture.h"
#include "tutorial/TutorialHints.h"
#include "tutorial/TutorialState.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialUpdate.h"
#include "ui/PointerState.h"
#include "ui/SceneRegistry.h"

// The real combat scene, registered and active as in the game (so that the input handlers and
// the key handler reach it), with the tutorial scripts built over its field. A pass runs as
// the main loop does: the scene's update, then the input, then the tutorial's upkeep. The
// tutorial, the pointer and the registry are put back afterwards.
class TutorialFixture : public CombatFixture {
protected:
    static constexpr float frameSeconds = 0.02f;

    void SetUp() override {
        CombatFixture::SetUp();
        AppState::shared().viewport = Viewport{0, 0, 1920, 1080};
        SceneRegistry& scenes = SceneRegistry::shared();
        scenes.set(SceneId::Combat, std::make_unique<SceneCombat>());
        scenes.set(SceneId::Defeat, std::make_unique<Scene>("Defeat"));
        scenes.set(SceneId::Navigation, std::make_unique<Scene>("Navigation"));
        scene = scenes.get<SceneCombat>(SceneId::Combat);
        scenes.activeScene = scene;
        scenes.pendingScene = nullptr;
        GameRun& run = GameRun::shared();
        run.currentMap = nullptr;
        run.lives = 9;
        run.roundsPlayed = 0;
        buildTutorials();
    }
    void TearDown() override {
        releaseTutorials();
        TutorialHints::release();
        TutorialState::shared().currentStepIndex = 0;
        PointerState::shared() = PointerState();
        SceneRegistry& scenes = SceneRegistry::shared();
        scenes.activeScene = scenes.pendingScene = nullptr;
        for (SceneId id : {SceneId::Combat, SceneId::Defeat, SceneId::Navigation})
            scenes.set(id, nullptr);
        GameRun::shared().roundsPlayed = 0;
        deleteFonts();
        CombatFixture::TearDown();
    }

    // The star map hands over to a round: the script is chosen for the rounds played so far,
    // then the combat scene sets the round up and plays its transition in.
    void enterRound(int roundsPlayedBefore) {
        GameRun::shared().roundsPlayed = roundsPlayedBefore;
        chooseTutorial();
        CombatRound::shared().combatState = CombatState::Setup;
        scene->startTransitionIn(0);
        while (scene->transitionState != Scene::None)
            pass();
    }
    // One pass of the main loop with the given input.
    void pass(const std::function<void()>& input = {}) {
        if (scene->update(frameSeconds))
            SceneRegistry::shared().handOver();
        if (input)
            input();
        tutorialUpkeep(frameSeconds);
    }

    // Runs a script of the test's own beside the built ones: one step of the trigger and task
    // given, then free play. Returns the step.
    static TutorialStep& runOwnStep(int trigger, int task, Vec2 a = {}, Vec2 b = {}, float delay = 0.0f) {
        TutorialState& t = tutorial();
        t.tutorials.resize(4);
        auto own = std::make_unique<TutorialStep>();
        own->pointA = a;
        own->pointB = b;
        own->delay = delay;
        addTutorialStep(std::move(own), trigger, task, "Do as shown.", 4);
        addTutorialStep(std::make_unique<TutorialStep>(), 0, freePlayTask, "Free.", 4);
        t.currentTutorial = &t.tutorials[4];
        t.tutorialRunning = true;
        t.currentStepIndex = 0;
        return *t.currentStep();
    }
    static TutorialState& tutorial() { return TutorialState::shared(); }
    static TutorialStep* step() { return tutorial().currentStep(); }
    static Ship& ship(int group, int index) {
        for (auto& s : CombatRound::shared().ships)
            if (s->group == group && s->index == index)
                return *s;
        ADD_FAILURE() << "no ship " << group << "/" << index;
        return *CombatRound::shared().ships.front();
    }
    static Turret& turret(int group, int index) {
        for (auto& t : CombatRound::shared().turrets)
            if (t->group == group && t->index == index)
                return *t;
        ADD_FAILURE() << "no turret " << group << "/" << index;
        return *CombatRound::shared().turrets.front();
    }

    SceneCombat* scene = nullptr;
};
