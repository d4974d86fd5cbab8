#include "combat/CombatFixture.h"
#include "combat/SceneCombat.h"
#include "render/BitmapFont.h"
#include "support/ScriptedPlayer.h"
#include "ui/SceneRegistry.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {
const float frame = 0.02f;
const int longestRoundFrames = 30 * 60 * 50;  // half an hour of play
const float shipSize = 64.0f / 540.0f;

// Whole rounds played by the scripted player through the real input handlers, with the
// round's rules checked on every frame.
class ScriptedRoundTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        SceneRegistry& scenes = SceneRegistry::shared();
        scenes.set(SceneId::Combat, std::make_unique<SceneCombat>());
        scene = scenes.get<SceneCombat>(SceneId::Combat);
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

    // Plays one round from its set-up to victory or defeat; returns its length in frames. With
    // an ability index, both turret groups carry that ability instead of the chosen ones.
    int playRound(ScriptedPlayer& player, int abilityOnBothGroups = -1) {
        CombatRound& round = CombatRound::shared();
        SceneRegistry& scenes = SceneRegistry::shared();
        round.combatState = CombatState::Setup;
        enterTheRound();
        GameRun::shared().lives = 6;
        scene->update(frame);
        if (abilityOnBothGroups >= 0)
            AbilityChooser::assignPair(scene->abilityCatalogue, {abilityOnBothGroups, abilityOnBothGroups},
                                       scene->groupAbilities);
        for (int n = 0; n < longestRoundFrames; ++n) {
            scene->update(frame);
            player.play(*scene);
            checkFrame(n);
            if (::testing::Test::HasFatalFailure())
                return n;
            if (round.combatState == CombatState::Ending) {
                finishFlights();
                return n;
            }
            if (scenes.pendingScene == scenes.get(SceneId::Defeat))
                return n;  // the defeat scene takes over: the round is no longer updated
        }
        ADD_FAILURE() << "the round did not end in half an hour with ability " << abilityOnBothGroups << ": "
                      << liveTurrets() << " turrets and " << liveShips() << " ships left";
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

    static int liveTurrets() {
        const auto& turrets = CombatRound::shared().turrets;
        return static_cast<int>(std::count_if(turrets.begin(), turrets.end(), [](auto& t) { return t->hp > 0.0f; }));
    }
    static int liveShips() {
        const auto& ships = CombatRound::shared().ships;
        return static_cast<int>(std::count_if(ships.begin(), ships.end(), [](auto& s) { return s->hp > 0.0f; }));
    }

    // After victory the round keeps moving under the closing scene: the flying projectiles
    // leave the field, zones wait for the next set-up.
    void finishFlights() {
        CombatRound& round = CombatRound::shared();
        for (int n = 0; n < 50 * 60; ++n)
            scene->update(frame);
        for (const Projectile& p : round.projectiles)
            EXPECT_TRUE(p.zone) << "a projectile still flying a minute after the round: speed " << p.speed << " at "
                                << p.position.x << ", " << p.position.y << " heading " << p.direction.x << ", "
                                << p.direction.y << " exploding " << p.exploding << " homing " << p.homing << " radius "
                                << p.radius << " damage " << p.damage;
    }

    SceneCombat* scene = nullptr;  // in the registry, where the key handler finds it
};

TEST_F(ScriptedRoundTest, RoundsOnEveryLevelKeepTheirRulesAndEnd) {
    int frames = 0, rounds = 0, victories = 0;
    std::clock_t started = std::clock();
    for (int level = 0; level <= 10; ++level) {
        GameRun::shared().difficultyIndex = level;
        ScriptedPlayer player(100 + static_cast<std::uint32_t>(level));
        frames += playRound(player);
        ++rounds;
        victories += CombatRound::shared().combatState == CombatState::Ending;
        ASSERT_FALSE(HasFatalFailure()) << "level " << level;
        EXPECT_GT(player.ordersGiven, 6) << "level " << level;
    }
    double cpuSeconds = static_cast<double>(std::clock() - started) / static_cast<double>(CLOCKS_PER_SEC);
    std::printf("%d rounds, %d victories, %.0f frames a round on average, %.1f rounds per CPU second\n", rounds,
                victories, static_cast<double>(frames) / rounds, rounds / cpuSeconds);
    EXPECT_GT(victories, 0);
}

// Every ability of the catalogue on both turret groups, one round each, on every level.
class ScriptedAbilityRoundTest : public ScriptedRoundTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScriptedAbilityRoundTest, EveryAbilityOnBothGroupsKeepsTheRulesAndTheRoundEnds) {
    GameRun::shared().difficultyIndex = GetParam();
    int frames = 0, victories = 0;
    std::clock_t started = std::clock();
    for (int ability = 0; ability < AbilityCatalogue::size; ++ability) {
        ScriptedPlayer player(static_cast<std::uint32_t>(1000 * GetParam() + ability));
        frames += playRound(player, ability);
        ASSERT_FALSE(HasFatalFailure()) << "ability " << ability;
        victories += CombatRound::shared().combatState == CombatState::Ending;
    }
    double cpuSeconds = static_cast<double>(std::clock() - started) / static_cast<double>(CLOCKS_PER_SEC);
    std::printf("level %d: %d victories in %d rounds, %.0f frames a round, %.1f rounds per CPU second\n", GetParam(),
                victories, AbilityCatalogue::size, static_cast<double>(frames) / AbilityCatalogue::size,
                AbilityCatalogue::size / cpuSeconds);
}

INSTANTIATE_TEST_SUITE_P(Levels, ScriptedAbilityRoundTest, ::testing::Range(0, 11),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
}
