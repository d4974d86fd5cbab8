#pragma once
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

enum class DataFolder;

// A music track of the playlist. A track that failed to load keeps its place but has no
// music and is skipped when chosen.
struct MusicTrack {
    Mix_Music* music = nullptr;
    // The track's file, read whole: the mixer streams the music from these bytes, which
    // live as long as the music does.
    std::shared_ptr<const std::string> file;
    std::string name;  // empty when audio was not ready
    bool errorLogged = false;
};

// A sound decoded into memory, kept for release at shutdown.
struct SoundChunk {
    Mix_Chunk* chunk = nullptr;
    std::string name;
};

// The game's audio: the mixer device, the music playlist and every loaded sound. Audio is
// optional: without a device the game runs silently and every call does nothing.
class Audio {
public:
    static Audio& shared();

    // Opens the audio subsystem and the mixer (22050 Hz, 16-bit, stereo, 32 channels).
    void init();
    // Loads "Data/Music/" + name (read whole, at most the music folder's cap, and only a
    // regular file); the returned track is kept even when loading failed.
    MusicTrack loadMusicTrack(const std::string& name);
    // Keeps the playlist going: starts another track when the current one has ended.
    void updateMusic();
    // Mixer music volume from musicVolume.
    void applyMusicVolume();

    // Shutdown: frees the tracks, halts and frees the sounds, closes the mixer and SDL.
    void releaseMusic();
    void releaseSounds();
    void close();

    bool ready() const { return audioReady; }

    // Index of the next track: with `ended`, any track but `current`; otherwise any track.
    // randomValue is a draw from the shared random source.
    static int chooseNextTrack(int current, int trackCount, bool ended, int randomValue);
    // Reads a sound or music file of a data folder into bytes for the mixer, which is then
    // handed memory and never a path that could name a FIFO or a device. Returns null when
    // read, else why not, as the mixer's error text would say it.
    static const char* readDataFile(DataFolder folder, const std::string& name, std::string& bytes);
    // Clamps a volume to 0..1; a value that is not a number becomes 0.
    static float clampVolume(float volume);

    std::vector<MusicTrack> playlist;
    int currentTrack = -1;
    std::vector<std::unique_ptr<SoundChunk>> loadedSounds;
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;

private:
    bool audioReady = false;
};
