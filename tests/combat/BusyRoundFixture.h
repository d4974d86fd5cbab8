#pragma once
#include "combat/AbilityChooser.h"
#include "combat/CombatFixture.h"
#include "combat/SceneCombat.h"
#include "render/BitmapFont.h"
#include "render/SpaceBackdrop.h"
#include "render/SpriteBatch.h"
#include "support/GlFixture.h"
#include "ui/SceneRegistry.h"

#include <memory>
#include <vector>

// A busy round of the combat scene (bolts and orbs in the air, explosions, lasers, health
// bars, the ring, the top HUD's text), drawn as the game draws it with the sprite batch, and
// again with one draw for each picture, and again with each picture from its own texture.
class BusyRoundFixture : public CombatFixture {
protected:
    explicit BusyRoundFixture(GlTestContext::Target target = GlTestContext::Target::Offscreen)
        : CombatFixture(target) {}
    void SetUp() override {
        CombatFixture::SetUp();
        scene = std::make_unique<SceneCombat>();
        SceneRegistry::shared().activeScene = scene.get();
        GameRun::shared().difficultyIndex = 10;
        CombatRound& round = CombatRound::shared();
        round.combatState = CombatState::Setup;
        scene->update(frame);
        AbilityChooser::assignPair(scene->abilityCatalogue, {13, 20}, scene->groupAbilities);
        for (auto& ship : round.ships) {
            ship->attackTarget = round.turrets[ship->group == 1 ? 1 : 5].get();
            ship->moveTo(round.field.stationCentre + (ship->position - round.field.stationCentre) * 0.55f);
        }
        for (int i = 0; i < 400; ++i) {
            scene->update(frame);
            for (auto& ship : round.ships)
                ship->hp = Unit::maxHp;
        }
        // The backdrop the same in every drawing (the kept copies would differ from frame to frame).
        Scene::backdrop()->drawPath = SpaceBackdrop::DrawPath::OnePass;
    }
    void TearDown() override {
        SpriteBatch::shared().mode = SpriteBatch::Mode::Batched;
        Scene::backdrop()->drawPath = SpaceBackdrop::DrawPath::Kept;
        SceneRegistry::shared().activeScene = nullptr;
        scene.reset();
        deleteFonts();
        CombatFixture::TearDown();
    }
    std::vector<std::uint8_t> drawn(SpriteBatch::Mode mode) {
        SpriteBatch::shared().mode = mode;
        gl.clear();
        scene->draw();
        return gl.readAll();
    }

    static constexpr float frame = 1.0f / 60.0f;

    void expectTheSamePixelsEveryWay() {
        ASSERT_GE(CombatRound::shared().projectiles.size(), 5u) << "a busy round";
        const std::vector<std::uint8_t> batched = drawn(SpriteBatch::Mode::Batched);
        EXPECT_EQ(batched, drawn(SpriteBatch::Mode::OneDrawEach)) << "pixel for pixel";
        EXPECT_LE(GlTestContext::largestDifference(batched, drawn(SpriteBatch::Mode::Unbatched)), 2)
            << "from the atlas or from their own textures";
        gl.clear();
        Scene::backdrop()->draw(1.0f);
        EXPECT_GT(GlTestContext::largestDifference(batched, gl.readAll()), 100) << "the round drawn over the backdrop";
    }

    std::unique_ptr<SceneCombat> scene;
};
