#include "combat/CombatFixture.h"
#include "combat/SceneCombat.h"
#include "render/BitmapFont.h"
#include "support/ScriptedPlayer.h"
#include "ui/SceneRegistry.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {
const float frame = 0.02f;
const int longestRoundFrames = 15 * 60 * 50;  // fifteen minutes of play
const float shipSize = 64.0f / 540.0f;

// Whole rounds played by the scripted player through the real input handlers, with the
// round's rules checked on every frame.
class ScriptedRoundTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        SceneRegistry& scenes = SceneRegistry::shared();
        scenes.set(SceneId::Combat, std::make_unique<SceneCombat>());
        scene = static_cast<SceneCombat*>(scenes.get(SceneId::Combat));
        scenes.set(SceneId::Defeat, std::make_unique<Scene>("Defeat"));
        scenes.activeScene = scene;
        scenes.pendingScene = nullptr;
    }
    void TearDown() override {
        SceneRegistry& scenes = SceneRegistry::shared();
        scenes.activeScene = scenes.pendingScene = nullptr;
        scenes.set(SceneId::Defeat, nullptr);
        scenes.set(SceneId::Combat, nullptr);
        deleteFonts();
        CombatFixture::TearDown();
    }

    // Every rule a frame must keep; the first broken one is reported with the frame.
    static void checkFrame(int frameNumber) {
        const CombatRound& round = CombatRound::shared();
        const CombatField& field = round.field;
        for (const auto& ship : round.ships) {
            ASSERT_TRUE(ship->hp >= 0.0f && ship->hp <= Unit::maxHp) << "frame " << frameNumber;
            ASSERT_TRUE(isFinite(ship->position) && std::isfinite(ship->angle)) << "frame " << frameNumber;
            ASSERT_TRUE(ship->position.x >= field.minX - shipSize && ship->position.x <= field.maxX + shipSize &&
                        ship->position.y >= field.minY - shipSize && ship->position.y <= field.maxY + shipSize)
                << "frame " << frameNumber;
        }
        for (const auto& turret : round.turrets)
            ASSERT_TRUE(turret->hp >= 0.0f && turret->hp <= Unit::maxHp && std::isfinite(turret->angle))
                << "frame " << frameNumber;
        for (const Projectile& p : round.projectiles)
            ASSERT_TRUE(isFinite(p.position) && isFinite(p.direction)) << "frame " << frameNumber;
    }

    // Plays one round from its set-up to victory or defeat; returns its length in frames.
    int playRound(ScriptedPlayer& player) {
        CombatRound& round = CombatRound::shared();
        SceneRegistry& scenes = SceneRegistry::shared();
        round.combatState = CombatState::Setup;
        enterTheRound();
        GameRun::shared().lives = 6;
        for (int n = 0; n < longestRoundFrames; ++n) {
            scene->update(frame);
            player.play(*scene);
            checkFrame(n);
            if (::testing::Test::HasFatalFailure())
                return n;
            bool defeated = scenes.pendingScene == scenes.get(SceneId::Defeat);
            if (round.combatState == CombatState::Ending || defeated) {
                finishFlights();
                return n;
            }
        }
        ADD_FAILURE() << "the round did not end in fifteen minutes";
        return longestRoundFrames;
    }

    // The combat scene becomes the active one again and plays its transition in, as when the
    // star map sends the player into the next round.
    void enterTheRound() {
        SceneRegistry& scenes = SceneRegistry::shared();
        scenes.activeScene = scene;
        scenes.pendingScene = nullptr;
        scene->startTransitionIn(0);
        while (scene->transitionState != Scene::None)
            scene->update(frame);
    }

    // After the round the flying projectiles leave the field; zones wait for the next set-up.
    void finishFlights() {
        CombatRound& round = CombatRound::shared();
        for (int n = 0; n < 50 * 20; ++n) {
            if (scene->update(frame))
                SceneRegistry::shared().handOver();
            if (scene->transitionState == Scene::None)
                round.combatState = CombatState::Ending;  // the round keeps moving under the closing scene
        }
        for (const Projectile& p : round.projectiles)
            EXPECT_TRUE(p.zone) << "a projectile still flying 20 s after the round";
    }

    SceneCombat* scene = nullptr;  // in the registry, where the key handler finds it
};

TEST_F(ScriptedRoundTest, RoundsOnEveryLevelKeepTheirRulesAndEnd) {
    int frames = 0, rounds = 0, victories = 0;
    auto started = std::clock();
    for (int level = 0; level <= 10; ++level) {
        GameRun::shared().difficultyIndex = level;
        ScriptedPlayer player(100 + static_cast<std::uint32_t>(level));
        frames += playRound(player);
        ++rounds;
        victories += CombatRound::shared().combatState == CombatState::Ending;
        ASSERT_FALSE(HasFatalFailure()) << "level " << level;
        EXPECT_GT(player.ordersGiven, 6) << "level " << level;
    }
    double cpuSeconds = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
    std::printf("%d rounds, %d victories, %.0f frames a round on average, %.1f rounds per CPU second\n", rounds,
                victories, static_cast<double>(frames) / rounds, rounds / cpuSeconds);
    EXPECT_GT(victories, 0);
}
}
