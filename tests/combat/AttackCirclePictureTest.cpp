#include "combat/CombatField.h"
#include "combat/SceneCombat.h"
#include "render/ImageRect.h"
#include "render/ImageRing.h"
#include "support/GlFixture.h"

namespace {
// The game's attack circle, drawn as the round draws it (a ring without its middle), shows
// what the whole picture shows: the picture really is clear inside the radius the round
// leaves out.
class AttackCirclePictureTest : public GlFixture {};

TEST_F(AttackCirclePictureTest, TheRingWithoutItsMiddleShowsTheWholePicture) {
    const float side = CombatField::attackRadius * 1080.0f;
    const Color tint{1.0f, 0.33f, 0.33f, 0.5f};
    ImageRect whole("Attack Circle.png", side, side, AnchorMode::Center, 0, 0, tint, 0);
    ImageRing ring("Attack Circle.png", side, SceneCombat::attackCircleClearRadius, tint);
    ASSERT_NE(whole.texture, 0u) << "the game's picture";
    gl.clear();
    const std::vector<std::uint8_t> empty = gl.readAll();
    whole.draw(0.1f, -0.07f, 1.0f);
    std::vector<std::uint8_t> expected = gl.readAll();
    gl.clear();
    ring.draw(0.1f, -0.07f, 1.0f);
    EXPECT_GT(GlTestContext::largestDifference(expected, empty), 40) << "the circle shows";
    EXPECT_LE(GlTestContext::largestDifference(expected, gl.readAll()), 1);
}
}
