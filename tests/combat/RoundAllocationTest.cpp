#include "combat/AbilityChooser.h"
#include "combat/CombatFixture.h"
#include "combat/SceneCombat.h"
#include "render/BitmapFont.h"
#include "render/GraphicsResources.h"
#include "support/AllocationCounting.h"
#include "support/ScriptedPlayer.h"
#include "ui/SceneRegistry.h"

#include <glad/gl.h>

namespace {
const float frame = 1.0f / 60.0f;

// A running round, drawn every frame, with abilities firing, ships fighting and the player
// giving orders, makes no heap allocation once it has settled. Allocations come from the
// game's own code, not from the pixels the driver fills, so the frames are drawn into a
// viewport of 16 x 9 pixels: every call is made as on the screen, at a fraction of the cost
// of 1,800 full-screen frames in a software renderer.
TEST_F(CombatFixture, ARunningRoundAllocatesNothingPerFrame) {
    glViewport(0, 0, 16, 9);
    SceneRegistry& scenes = SceneRegistry::shared();
    scenes.set(SceneId::Combat, std::make_unique<SceneCombat>());
    auto* combat = scenes.get<SceneCombat>(SceneId::Combat);
    scenes.activeScene = combat;
    GameRun::shared().difficultyIndex = 10;
    GameRun::shared().lives = 99;
    CombatRound::shared().combatState = CombatState::Setup;
    combat->update(frame);
    AbilityChooser::assignPair(combat->abilityCatalogue, {13, 21}, combat->groupAbilities);
    ScriptedPlayer player(3);
    auto oneFrame = [&] {
        combat->update(frame);
        player.play(*combat);
        gl.clear();
        combat->draw();
    };
    for (int i = 0; i < 60 * 10; ++i)  // the first use of every picture, sound and list
        oneFrame();
    // The game's frames write the loaded pictures into their textures in their first frames;
    // these frames draw the scene without the game's frame step.
    GraphicsResources::shared().uploadAllWaiting();
    ASSERT_EQ(CombatRound::shared().combatState, CombatState::Running);
    allocationCounting::start();
    for (int i = 0; i < 60 * 20; ++i)
        oneFrame();
    std::size_t allocations = allocationCounting::stop();
    EXPECT_EQ(allocations, 0u) << "in twenty seconds of a running round";
    EXPECT_GT(player.ordersGiven, 6);
    scenes.activeScene = nullptr;
    scenes.set(SceneId::Combat, nullptr);
    deleteFonts();
    glViewport(0, 0, 1920, 1080);
}
}
