// Loads every sound effect and music track through SDL2_mixer as the game
// does (22050 Hz, 16-bit, stereo) and checks lengths, channels and levels.

#include "DataTestSupport.h"

#include "assets/AssetManifest.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

class MixerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Without a sound card the dummy driver still opens the mixer.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

struct Pcm {
    std::vector<int16_t> samples;  // interleaved stereo at 22050 Hz
    double seconds() const { return samples.size() / 2.0 / 22050.0; }
};

Pcm decode(const std::string& path) {
    Pcm pcm;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        return pcm;
    const int16_t* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    pcm.samples.assign(s, s + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return pcm;
}

// Level in dB of full scale of the loudest 50 ms window.
double loudestWindowDb(const Pcm& pcm) {
    const size_t window = 2 * 22050 / 20;
    double best = 0;
    for (size_t i = 0; i < pcm.samples.size(); i += window / 2) {
        const size_t n = std::min(window, pcm.samples.size() - i);
        double sum = 0;
        for (size_t k = 0; k < n; ++k)
            sum += static_cast<double>(pcm.samples[i + k]) * pcm.samples[i + k];
        best = std::max(best, std::sqrt(sum / std::max<size_t>(n, 1)) / 32768.0);
    }
    return 20 * std::log10(std::max(best, 1e-9));
}

double overallDb(const Pcm& pcm) {
    double sum = 0;
    for (int16_t s : pcm.samples)
        sum += static_cast<double>(s) * s;
    return 20 * std::log10(std::max(std::sqrt(sum / std::max<size_t>(pcm.samples.size(), 1)) / 32768.0, 1e-9));
}

// Channel count from the Vorbis identification header at the start of the
// file.
int vorbisChannels(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const size_t at = bytes.find("\x01vorbis");
    if (at == std::string::npos || at + 11 >= bytes.size())
        return 0;
    return static_cast<unsigned char>(bytes[at + 11]);
}

}  // namespace

TEST_F(MixerTest, EverySoundEffectLoadsAsAChunk) {
    for (const SoundEntry& s : soundTable()) {
        const std::string path = dataPath("Sounds", s.name);
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        ASSERT_NE(rw, nullptr) << path;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
        ASSERT_NE(chunk, nullptr) << s.name << ": " << Mix_GetError();
        EXPECT_GT(chunk->alen, 0u) << s.name;
        Mix_FreeChunk(chunk);
        EXPECT_EQ(vorbisChannels(path), 2) << s.name;
    }
}

TEST_F(MixerTest, WarpSoundsLastAboutTheWarp) {
    // The warp steps of a scene change last 1.5 seconds.
    for (const char* name : {"Warp In.ogg", "Warp Out.ogg"}) {
        const Pcm pcm = decode(dataPath("Sounds", name));
        EXPECT_GE(pcm.seconds(), 1.4) << name;
        EXPECT_LE(pcm.seconds(), 1.8) << name;
    }
}

// Every effect has the same short-term loudness, so the volumes the game
// requests for them (0.05 to 0.4) decide the mix.
TEST_F(MixerTest, SoundEffectsShareOneLoudness) {
    double lowest = 0, highest = -200;
    for (const SoundEntry& s : soundTable()) {
        const Pcm pcm = decode(dataPath("Sounds", s.name));
        ASSERT_FALSE(pcm.samples.empty()) << s.name;
        const double db = loudestWindowDb(pcm);
        lowest = std::min(lowest, db);
        highest = std::max(highest, db);
    }
    EXPECT_LT(highest - lowest, 2.5) << "effects range from " << lowest << " to " << highest << " dB";
    EXPECT_GT(lowest, -16.0);
}

TEST_F(MixerTest, MusicTracksStreamAndAreDistinctStereoPiecesOfTwoToThreeMinutes) {
    std::vector<Pcm> tracks;
    for (const std::string& name : musicTracks()) {
        const std::string path = dataPath("Music", name);
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(music, nullptr) << name << ": " << Mix_GetError();
        Mix_FreeMusic(music);
        EXPECT_EQ(vorbisChannels(path), 2) << name;
        tracks.push_back(decode(path));
        const Pcm& pcm = tracks.back();
        EXPECT_GE(pcm.seconds(), 120.0) << name;
        EXPECT_LE(pcm.seconds(), 180.0) << name;
        // Heard, and at a level that leaves room for the effects.
        EXPECT_GT(overallDb(pcm), -24.0) << name;
        EXPECT_LT(overallDb(pcm), -12.0) << name;
        // Left and right differ somewhere: real stereo, not a copied channel.
        double difference = 0;
        for (size_t i = 0; i + 1 < pcm.samples.size(); i += 2)
            difference += std::fabs(pcm.samples[i] - pcm.samples[i + 1]);
        EXPECT_GT(difference / (pcm.samples.size() / 2.0), 50.0) << name << " is mono";
    }
    // Distinct: the tracks' sample streams are not alike.
    for (size_t a = 0; a < tracks.size(); ++a)
        for (size_t b = a + 1; b < tracks.size(); ++b) {
            const size_t n = std::min(tracks[a].samples.size(), tracks[b].samples.size());
            double ab = 0, aa = 0, bb = 0;
            for (size_t i = 0; i < n; i += 7) {
                const double x = tracks[a].samples[i], y = tracks[b].samples[i];
                ab += x * y;
                aa += x * x;
                bb += y * y;
            }
            EXPECT_LT(std::fabs(ab) / std::sqrt(aa * bb + 1), 0.3) << musicTracks()[a] << " and " << musicTracks()[b];
        }
}
