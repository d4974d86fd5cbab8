#pragma once

class Scene;

// The one handler of the command ids that HUD buttons, check boxes and list entries report
// when pressed: scene moves with their return scenes, the display and sync switches, the
// settings saves, quitting and the feedback page. Ids it does not know do nothing.
void handleCommand(int id);

// The scenes that the shared screens go back to; each is set by the command that opens the
// screen and kept until it is set again.
struct ReturnScenes {
    static ReturnScenes& shared();

    Scene* settingsReturnScene = nullptr;
    Scene* menuReturnScene = nullptr;
    Scene* helpReturnScene = nullptr;
    Scene* feedbackReturnScene = nullptr;
};
