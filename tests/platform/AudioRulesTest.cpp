/*
 * Checks which playlist track follows which for a given draw, and how a requested effect volume
 * becomes a channel volume.
 */
#include "platform/Audio.h"
#include "platform/SoundEffect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
TEST(AudioRulesTest, ThePlaylistNeverRepeatsATrackAtOnce) {
    for (int current = 0; current < 3; ++current)
        for (int draw = 0; draw < 64; ++draw) {
            int next = Audio::chooseNextTrack(current, 3, true, draw);
            EXPECT_NE(next, current);
            EXPECT_GE(next, 0);
            EXPECT_LT(next, 3);
        }
}

// The draw picks by its remainder: 4 % 3 is track 1 and 32765 % 3 is track 2. A result equal to
// the track count stands for no track.
TEST(AudioRulesTest, TheFirstTrackIsAnyOfThemAndOneTrackEndsThePlaylist) {
    EXPECT_EQ(Audio::chooseNextTrack(-1, 3, false, 0), 0);
    EXPECT_EQ(Audio::chooseNextTrack(-1, 3, false, 4), 1);
    EXPECT_EQ(Audio::chooseNextTrack(-1, 3, false, 32765), 2);
    EXPECT_EQ(Audio::chooseNextTrack(0, 1, true, 5), 1) << "no valid index: the lone track stops";
}

TEST(AudioRulesTest, EffectVolumesAreScaledAndClamped) {
    struct Case {
        float requested;
        float scaled;
    };
    // Scaling multiplies by about 1.449 and stops at 1, so 0.7, which would give 1.014, becomes 1.
    const Case cases[] = {{0.4f, 0.5795f}, {0.11f, 0.15936f}, {0.7f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(SoundEffect::scaledVolume(c.requested), c.scaled, 1e-5f) << c.requested;
    // 0.5795 * 0.5 * 128 is 37.09, cut to 37.
    EXPECT_EQ(SoundEffect::channelVolume(SoundEffect::scaledVolume(0.4f), 0.5f), 37);
    EXPECT_EQ(SoundEffect::channelVolume(1.0f, 1.0f), 128);
}
}
