/*
 * Builds the complete ability catalogue on a GL fixture and checks its data: pictures, fixed
 * indexes, shared projectile templates, aiming spreads and hit patterns. The tests read the
 * abilities directly, and only the last one changes state, by drawing from a pattern. The
 * catalogue needs the GL fixture set up before it and must be gone before that fixture is torn
 * down.
 */
#include "combat/AbilityCatalogue.h"
#include "combat/Ability.h"
#include "combat/CombatPictures.h"
#include "platform/RandomSource.h"
#include "support/GlFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {
class AbilityCatalogueTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        catalogue = std::make_unique<AbilityCatalogue>();
    }
    void TearDown() override {
        // Reverse order of SetUp: first the abilities that refer to pictures, then the shared
        // pictures, both while the GL fixture is still up.
        catalogue.reset();
        CombatPictures::release();
        GlFixture::TearDown();
    }
    std::unique_ptr<AbilityCatalogue> catalogue;
};

TEST_F(AbilityCatalogueTest, EveryPictureItNamesIsInTheData) {
    ASSERT_EQ(catalogue->abilities.size(), static_cast<std::size_t>(AbilityCatalogue::size));
    for (const std::unique_ptr<Ability>& a : catalogue->abilities) {
        EXPECT_NE(a->symbol.texture, 0u) << a->name;
        EXPECT_EQ(a->symbol.width, static_cast<float>(a->symbol.sourceWidth)) << a->name << ": native size";
        // An assertion, because both frames are indexed below. Frame 1 is the starting picture of
        // abilities with a damage code, frame 0 that of the others.
        ASSERT_EQ(a->activationPicture.frames.size(), 2u) << a->name;
        EXPECT_NE(a->activationPicture.frames[0], 0u) << a->name;
        EXPECT_NE(a->activationPicture.frames[1], 0u) << a->name;
        EXPECT_EQ(a->activationPicture.texture, a->activationPicture.frames[a->isDamageCode() ? 1 : 0]) << a->name;
        if (a->projectileTemplate) {
            EXPECT_NE(a->projectileTemplate->sprite.texture, 0u) << a->name;
            ASSERT_NE(a->projectileTemplate->explosionFrames, nullptr) << a->name;
            for (std::uint32_t frame : *a->projectileTemplate->explosionFrames)
                EXPECT_NE(frame, 0u) << a->name;
        }
    }
}

// Other code names abilities by number, for example 3 and 0 in the round tables of the first maps,
// and saved pools store these numbers too. Reordering the catalogue would silently change what
// they mean.
TEST_F(AbilityCatalogueTest, TheIndexIsWhatPoolsAndFixedTablesReferTo) {
    // clang-format off
    const std::map<int, std::string> names = {
        {0, "Shield Timer"}, {2, "Group Switch"}, {3, "Purple Bolt Activated By Dmg 1X"},
        {12, "Target Low HP Activated by Dmg"}, {14, "Reduce HP Large"}, {17, "Reduce HP Front"}, {25, "Green Target"},
    };
    // clang-format on
    for (const auto& [index, name] : names)
        EXPECT_EQ(catalogue->at(index).name, name) << index;
}

TEST_F(AbilityCatalogueTest, TemplatesAreSharedAndSpreadsFollowTheirRadius) {
    std::set<const Projectile*> templates;
    for (const std::unique_ptr<Ability>& a : catalogue->abilities) {
        bool shoots = a->kind == AbilityKind::Pattern || a->kind == AbilityKind::TargetPattern ||
                      a->kind == AbilityKind::FrontShot;
        EXPECT_EQ(a->projectileTemplate != nullptr, shoots) << a->name;
        // A front shot has a projectile but no pattern.
        EXPECT_EQ(a->pattern != nullptr, shoots && a->kind != AbilityKind::FrontShot) << a->name;
        if (!a->projectileTemplate) {
            EXPECT_EQ(a->hitSpread + a->missSpreadMin + a->missSpreadMax, 0.0f) << a->name;
            continue;
        }
        // The set compares addresses, so it counts distinct template objects and not equal-looking
        // ones.
        templates.insert(a->projectileTemplate.get());
        EXPECT_LT(0.0f, a->hitSpread) << a->name;
        // The gap between the two angles keeps a deliberate miss clear of the hit zone.
        EXPECT_LT(a->hitSpread, a->missSpreadMin) << a->name;
        EXPECT_LT(a->missSpreadMin, a->missSpreadMax) << a->name;
    }
    EXPECT_EQ(templates.size(), 16u);
    struct Shared {
        int a, b;
    };
    for (Shared s : {Shared{3, 4}, Shared{3, 15}, Shared{19, 20}, Shared{13, 16}})
        EXPECT_EQ(catalogue->at(s.a).projectileTemplate, catalogue->at(s.b).projectileTemplate) << s.a << " " << s.b;
    // With a shared bag, the draws of one ability would use up the hits meant for the other.
    EXPECT_NE(catalogue->at(5).pattern, catalogue->at(8).pattern) << "every ability draws from its own bag";

    // A purple bolt (radius 0.015740741) at attack-circle distance: hit inside 0.9 margins of
    // 36 pixels, miss between 1.7 and 4.7.
    const Ability& bolt = catalogue->at(3);
    // Lengths are in units of 540 pixels: 0.9 * 36 / 540 = 0.06, 1.7 * 36 / 540 = 0.1133 and 4.7 *
    // 36 / 540 = 0.3133. The radius is added before the angle is taken at the circle's distance.
    EXPECT_NEAR(bolt.hitSpread, std::atan((0.015740741f + 0.06f) / 0.7351852f), 1e-6f);
    EXPECT_NEAR(bolt.missSpreadMin, std::atan((0.015740741f + 0.11333334f) / 0.7351852f), 1e-6f);
    EXPECT_NEAR(bolt.missSpreadMax, std::atan((0.015740741f + 0.31333334f) / 0.7351852f), 1e-6f);
}

TEST_F(AbilityCatalogueTest, MinesExplosiveAimEightNoneTenOneAndTwoTwoOfEveryTwenty) {
    RandomSource::shared().seed(3);
    RandomConstrained& pattern = *catalogue->at(5).pattern;
    // The counts must be exact for each run of 20 draws, so a bag has to be emptied before it is
    // refilled. One bag holds 10 * 1 + 2 * 2 = 14 hits among 60 projectiles.
    for (int bag = 0; bag < 3; ++bag) {
        std::map<int, int> byHits;
        for (int i = 0; i < 20; ++i) {
            RandomConstrained::Entry entry = pattern.draw();
            ASSERT_EQ(entry.size(), 3u);
            ++byHits[static_cast<int>(std::count(entry.begin(), entry.end(), true))];
        }
        EXPECT_EQ(byHits, (std::map<int, int>{{0, 8}, {1, 10}, {2, 2}})) << "bag " << bag;
    }
}
}
