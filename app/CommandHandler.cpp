#include "app/CommandHandler.h"

#include "app/FrameStats.h"
#include "app/SceneRegistry.h"
#include "app/Window.h"
#include "menus/SceneFeedback.h"
#include "platform/Settings.h"
#include "platform/WebPage.h"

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

void switchVerticalSync() {
    if (!SceneRegistry::shared().get(SceneId::Settings))
        return;
    window::setSwapInterval(settingsControls::verticalSyncTicked() ? 1 : 0);
    FrameStats::shared().restart();
}
}

void handleCommand(int id) {
    ReturnScenes& back = ReturnScenes::shared();
    switch (id) {
    case 101: goTo(SceneId::NewGame); break;
    case 102: case 302: openReturning(SceneId::Settings, back.settingsReturnScene); break;
    case 103: case 1402: window::requestClose(); break;
    case 106: case 305: openReturning(SceneId::Feedback, back.feedbackReturnScene); break;
    case 201: openReturning(SceneId::InGameMenu, back.menuReturnScene); break;
    case 202: openReturning(SceneId::Help, back.helpReturnScene); break;
    case 301: goTo(SceneId::Surrender); break;
    case 303: goTo(back.menuReturnScene); break;
    case 304: goTo(SceneId::Quit); break;
    case 1201: case 1401: goTo(SceneId::InGameMenu); break;
    case 1301:
        goTo(back.settingsReturnScene);
        Settings::shared().save();
        break;
    case 1307: window::toggleDisplayMode(); break;
    case 1308: switchVerticalSync(); break;
    case 1309: FrameStats::shared().restart(); break;
    case 1501: goTo(back.helpReturnScene); break;
    case 2101: goTo(back.feedbackReturnScene); break;
    case 2102: openWebPage(SceneFeedback::feedbackPageAddress); break;
    default: break;
    }
}
