/*
 * Translates the Escape key into the command id of a button and sends it through handleCommand(),
 * so that key and button share one path. commandFor() picks the id and press() acts on it. The
 * cases that block the key are tested first, then the star map answers for itself, and the other
 * scenes are looked up in a table.
 */
#include "app/EscapeKey.h"

#include "app/CommandHandler.h"
#include "platform/SoundEffect.h"
#include "starmap/SceneNavigation.h"
#include "tutorial/TutorialState.h"
#include "ui/CommandId.h"
#include "ui/HudClickSound.h"
#include "ui/SceneRegistry.h"

#include <utility>

namespace {
// clang-format off
const std::pair<SceneId, CommandId> backCommands[] = {
    {SceneId::Settings, cmdSettingsBack},         {SceneId::NewGame, cmdNewGameBack},
    {SceneId::DifficultySelect, cmdDifficultyBack}, {SceneId::MapSelect, cmdMapSelectBack},
    {SceneId::InGameMenu, cmdInGameBack},         {SceneId::Quit, cmdQuitBack},
    {SceneId::Surrender, cmdSurrenderBack},       {SceneId::Help, cmdGuideBack},
    {SceneId::Feedback, cmdFeedbackBack},         {SceneId::Combat, cmdOpenInGameMenu},
};
// clang-format on
}

namespace escapeKey {
int commandFor(const Scene* active) {
    const SceneRegistry& scenes = SceneRegistry::shared();
    if (!active || active->transitionState != Scene::None)
        return cmdNone;
    // Only the round shows the tutorial's steps; one on screen keeps every other input away.
    if (active == scenes.get(SceneId::Combat) && TutorialState::shared().holdsRound())
        return cmdNone;
    // active is not null here, so a navigation scene missing from the registry cannot match and is
    // not dereferenced.
    if (const SceneNavigation* navigation = scenes.get<SceneNavigation>(SceneId::Navigation); active == navigation)
        return navigation->escapeCommand();
    for (const auto& [id, command] : backCommands)
        if (active == scenes.get(id))
            return command;
    return cmdNone;
}

void press() {
    const int command = commandFor(SceneRegistry::shared().activeScene);
    if (command == cmdNone)
        return;
    // The click comes after the cmdNone test, so a key press that does nothing stays silent.
    hudClickSound().play();
    handleCommand(command);
}
}
