#include "app/CommandHandler.h"

#include "app/FrameStats.h"
#include "app/Window.h"
#include "menus/SceneFeedback.h"
#include "platform/Settings.h"
#include "platform/WebPage.h"
#include "starmap/GameResults.h"
#include "starmap/GameRun.h"
#include "starmap/SceneNewGame.h"
#include "ui/CommandId.h"
#include "ui/SceneRegistry.h"

ReturnScenes& ReturnScenes::shared() {
    static ReturnScenes instance;
    return instance;
}

namespace {
// requestScene(scene, 0) for a scene that exists; a missing one changes nothing.
void goTo(Scene* scene) {
    if (scene)
        requestScene(scene, 0);
}

void goTo(SceneId id) { goTo(SceneRegistry::shared().get(id)); }

// Opens a shared screen, remembering the scene to come back to.
void openReturning(SceneId id, Scene*& returnSlot) {
    SceneRegistry& scenes = SceneRegistry::shared();
    if (!scenes.get(id))
        return;
    returnSlot = scenes.activeScene;
    goTo(id);
}

// A level from the difficulty list: the choice is saved at once.
void chooseDifficulty(int index) {
    GameRun::shared().selectDifficulty(index);
    if (auto* newGame = static_cast<SceneNewGame*>(SceneRegistry::shared().get(SceneId::NewGame)))
        newGame->refreshNewGameLabels();
    Settings::shared().save();
    goTo(SceneId::NewGame);
}

// A map from the map list, which already marks the button pressed.
void chooseMap(int index) {
    GameRun::shared().selectMap(index, false);
    goTo(SceneId::NewGame);
    Settings::shared().save();
}

void switchVerticalSync() {
    if (!SceneRegistry::shared().get(SceneId::Settings))
        return;
    window::setSwapInterval(Settings::shared().verticalSync ? 1 : 0);
    FrameStats::shared().restart();
}
}

void handleCommand(int id) {
    if (id >= cmdDifficultyFirst && id <= cmdDifficultyLast)
        return chooseDifficulty(id - cmdDifficultyFirst);
    if (id >= cmdMapFirst && id <= cmdMapLast)
        return chooseMap(id - cmdMapFirst);
    ReturnScenes& back = ReturnScenes::shared();
    switch (id) {
    case cmdNewGame: goTo(SceneId::NewGame); break;
    case cmdMainSettings:
    case cmdInGameSettings: openReturning(SceneId::Settings, back.settingsReturnScene); break;
    case cmdMainQuit:
    case cmdQuitConfirm: window::requestClose(); break;
    case cmdMainFeedback:
    case cmdInGameFeedback: openReturning(SceneId::Feedback, back.feedbackReturnScene); break;
    case cmdOpenInGameMenu: openReturning(SceneId::InGameMenu, back.menuReturnScene); break;
    case cmdOpenGuide: openReturning(SceneId::Help, back.helpReturnScene); break;
    case cmdSurrender: goTo(SceneId::Surrender); break;
    case cmdInGameBack: goTo(back.menuReturnScene); break;
    case cmdInGameQuit: goTo(SceneId::Quit); break;
    case cmdSurrenderBack:
    case cmdQuitBack: goTo(SceneId::InGameMenu); break;
    case cmdSurrenderConfirm: gameResults::showDefeat(); break;
    case cmdDefeatNext:
    case cmdVictoryNext: gameResults::finishGame(); break;
    case cmdChooseDifficulty: goTo(SceneId::DifficultySelect); break;
    case cmdChooseMap: goTo(SceneId::MapSelect); break;
    case cmdNewGameBack: goTo(SceneId::MainMenu); break;
    case cmdDifficultyBack: goTo(SceneId::NewGame); break;
    case cmdMapSelectBack:
        goTo(SceneId::NewGame);
        Settings::shared().save();
        break;
    case cmdSettingsBack:
        goTo(back.settingsReturnScene);
        Settings::shared().save();
        break;
    case cmdToggleDisplayMode: window::toggleDisplayMode(); break;
    case cmdVerticalSync: switchVerticalSync(); break;
    case cmdFrameLimit: FrameStats::shared().restart(); break;
    case cmdGuideBack: goTo(back.helpReturnScene); break;
    case cmdFeedbackBack: goTo(back.feedbackReturnScene); break;
    case cmdFeedbackOpenPage: openWebPage(SceneFeedback::feedbackPageAddress); break;
    default: break;
    }
}
