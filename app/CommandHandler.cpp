#include "app/CommandHandler.h"

#include "app/FrameStats.h"
#include "app/Window.h"
#include "combat/SceneCombat.h"
#include "menus/SceneFeedback.h"
#include "platform/ProcessWide.h"
#include "platform/Settings.h"
#include "platform/WebPage.h"
#include "starmap/GameResults.h"
#include "starmap/GameRun.h"
#include "starmap/SceneNavigation.h"
#include "starmap/SceneNewGame.h"
#include "starmap/StarMap.h"
#include "ui/CommandId.h"
#include "ui/SceneRegistry.h"
#include "ui/SystemCursor.h"

#include <iterator>

ReturnScenes& ReturnScenes::shared() { return processWide<ReturnScenes>(); }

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

SceneNavigation* navigationScene() { return SceneRegistry::shared().get<SceneNavigation>(SceneId::Navigation); }

// Play on a point's card: the round is fought in the combat scene.
void enterCombat() {
    if (Scene* combat = SceneRegistry::shared().get(SceneId::Combat)) {
        systemCursor::setVisible(false);
        requestScene(combat, 1);
    }
}

void closeNavigationPopup() {
    if (SceneNavigation* navigation = navigationScene())
        navigation->closePopupAndCollect();
}

void openNavigationShop() {
    if (SceneNavigation* navigation = navigationScene())
        navigation->openShopPopup();
}

void buyShopItem(SceneNavigation::ShopSlot slot) {
    if (SceneNavigation* navigation = navigationScene())
        navigation->buyShopItem(slot);
}

// Lives by the level and the map's size; a level outside the table gives the fallback row.
int startLives(const GameRun& run) {
    const DifficultyLevel& level = run.level();
    int sizeClass = static_cast<int>(run.currentMap->sizeClass());
    const int fallbackLives = 6;
    return sizeClass >= 0 && sizeClass < static_cast<int>(std::size(level.startLives)) ? level.startLives[sizeClass]
                                                                                       : fallbackLives;
}

// Play on the new-game screen: the chosen map gets its rewards, the counters start afresh
// and the star map is entered with the start-of-game transition. The point and popup of any
// earlier game are forgotten even without a map, so the next game unlocks none of them.
void startNewGame() {
    SceneNavigation* navigation = navigationScene();
    if (!navigation)
        return;
    GameRun& run = GameRun::shared();
    if (run.currentMap) {
        run.currentMap->placeRewards();
        run.lives = startLives(run);
        run.coins = 0;
        run.roundsPlayed = 0;
        run.refreshTopHud();
    }
    navigation->resetForNewGame();
    if (auto* combat = SceneRegistry::shared().get<SceneCombat>(SceneId::Combat)) {
        combat->chooser.poolRebuildPending = true;
        combat->chooser.pairsRebuildPending = !run.currentMap || run.currentMap->sizeClass() != MapSizeClass::Tiny;
    }
    systemCursor::setVisible(false);
    requestScene(navigation, 2);
}

// A level from the difficulty list: the choice is saved at once.
void chooseDifficulty(int index) {
    GameRun::shared().selectDifficulty(index);
    if (auto* newGame = SceneRegistry::shared().get<SceneNewGame>(SceneId::NewGame))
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
    case cmdPlayPoint: enterCombat(); break;
    case cmdPopupBack:
    case cmdShopBack: closeNavigationPopup(); break;
    case cmdOpenShop: openNavigationShop(); break;
    case cmdBuyRevealFirst:
    case cmdBuyLifeFirst: buyShopItem(SceneNavigation::ShopSlot::First); break;
    case cmdBuyRevealSecond:
    case cmdBuyLifeSecond: buyShopItem(SceneNavigation::ShopSlot::Second); break;
    case cmdStartGame: startNewGame(); break;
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
