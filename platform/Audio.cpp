/*
 * Runs the game's sound through SDL's mixer: opens the device, loads music, moves from track to
 * track and frees it all at shutdown. audioReady turns true at the end of a successful init() and
 * gates loading, track changes and the music volume, so tracks must be loaded after init(). Tracks
 * and sounds are released before close(), while the mixer that made them is still open.
 */
#include "platform/Audio.h"

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/ProcessWide.h"
#include "platform/RandomSource.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>

namespace {
const int mixFrequency = 22050;
const int mixChannels = 2;
// Counted in sample frames: 1024 at 22050 Hz is about 46 ms of sound per buffer.
const int mixChunkSize = 1024;
const int mixingChannelCount = 32;
}

Audio& Audio::shared() { return processWide<Audio>(); }

void Audio::init() {
    // The game handles SIGINT and SIGTERM itself (a clean shutdown), so SDL must not.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        logLine("ERROR: Couldn't SDL_INIT_AUDIO error = ", SDL_GetError());
        return;
    }
    logLine("SDL_INIT_AUDIO Successful");
    if (Mix_OpenAudio(mixFrequency, AUDIO_S16SYS, mixChannels, mixChunkSize) != 0) {
        logLine("ERROR: Couldn't initialize Mix_OpenAudio, Mix_GetError = ", Mix_GetError());
        // Undoes SDL_Init; audioReady stays false, so the game goes on in silence.
        SDL_Quit();
        return;
    }
    Mix_AllocateChannels(mixingChannelCount);
    logLine("Mix_OpenAudio initialized successfully.  Available audio drivers...");
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        logLine(std::to_string(i), " = ", SDL_GetAudioDriver(i));
    const char* driver = SDL_GetCurrentAudioDriver();
    logLine("SDL Using audio driver = ", driver ? driver : "");
    audioReady = true;
}

MusicTrack Audio::loadMusicTrack(const std::string& name) {
    MusicTrack track;
    if (!audioReady)
        return track;
    track.name = name;
    try {
        auto file = std::make_shared<std::string>();
        const char* failure = readDataFile(DataFolder::Music, name, *file);
        if (!failure) {
            // The stream points into the string without copying it. Holding the string by
            // shared_ptr keeps the bytes at one address while the MusicTrack is copied or moved.
            SDL_RWops* stream = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
            // The 1 makes the mixer close the stream itself. A null stream, as for an empty file,
            // counts as a failed load.
            track.music = stream ? Mix_LoadMUS_RW(stream, 1) : nullptr;
            failure = track.music ? nullptr : Mix_GetError();
        }
        if (failure) {
            logLine("ERROR: SDL mixer couldn't load music filename = ", quoted(name), failure);
        } else {
            track.file = std::move(file);
            logLine("Music loaded correctly name = ", quoted(name));
        }
    } catch (...) {
        logLine("ERROR: Exception thrown, SDL mixer couldn't load music filename = ", quoted(name));
    }
    return track;
}

// After an ended track it draws from one choice fewer and steps over current: with 4 tracks,
// current 1 and a draw of 7, 7 % 3 = 1 is moved up to 2, while a result of 0 stays 0.
int Audio::chooseNextTrack(int current, int trackCount, bool ended, int randomValue) {
    int choices = trackCount - (ended ? 1 : 0);
    int next = choices >= 1 ? randomValue % choices : 0;
    if (ended && next >= current)
        next += 1;
    return next;
}

void Audio::updateMusic() {
    if (!audioReady || playlist.empty())
        return;
    int trackCount = static_cast<int>(playlist.size());
    bool ended = false;
    // At first currentTrack is -1, so ended stays false and the whole list is open to the draw. A
    // track without music counts as ended and is left on the next call.
    if (currentTrack >= 0 && currentTrack < trackCount)
        ended = !playlist[currentTrack].music || !Mix_PlayingMusic();
    if (currentTrack >= 0 && !ended)
        return;
    int next = chooseNextTrack(currentTrack, trackCount, ended, RandomSource::shared().next());
    if (next < 0 || next >= trackCount)
        return;
    MusicTrack& track = playlist[next];
    // Plays the track once, so that Mix_PlayingMusic reports its end. errorLogged is tested last:
    // playing is tried each time, but a failure is logged once per track.
    if (track.music && Mix_PlayMusic(track.music, 1) != 0 && !track.errorLogged) {
        logLine("ERROR: SDL mixer couldn't play music filename = ", quoted(track.name), Mix_GetError());
        track.errorLogged = true;
    }
    // Set even if playing failed; the next call then finds no music playing and moves on.
    currentTrack = next;
}

const char* Audio::readDataFile(DataFolder folder, const std::string& name, std::string& bytes) {
    switch (fileSystem::readFile(dataPath(folder, name), dataFileCap(folder), bytes)) {
    case fileSystem::ReadStatus::Read: return nullptr;
    case fileSystem::ReadStatus::Missing: return "file not found";
    case fileSystem::ReadStatus::NotRegularFile: return "not a regular file";
    case fileSystem::ReadStatus::TooLarge: return "file too large";
    case fileSystem::ReadStatus::Failed: break;
    }
    return "file could not be read";
}

float Audio::clampVolume(float volume) {
    // Tested first because every comparison with NaN is false, which would let it through the
    // clamp below.
    if (std::isnan(volume))
        return 0.0f;
    return volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

void Audio::applyMusicVolume() {
    if (audioReady)
        Mix_VolumeMusic(static_cast<int>(musicVolume * 128));
}

void Audio::releaseMusic() {
    // The music is freed before clear() drops the file bytes it streams from.
    for (MusicTrack& track : playlist)
        if (track.music)
            Mix_FreeMusic(track.music);
    playlist.clear();
    logLine("SDL mixer deallocated music tracks");
}

void Audio::releaseSounds() {
    // Stops all channels first, so that none is still playing a chunk when it is freed.
    Mix_HaltChannel(-1);
    for (std::unique_ptr<SoundChunk>& sound : loadedSounds) {
        Mix_FreeChunk(sound->chunk);
        logLine("SDL mixer deallocated filename = ", quoted(sound->name));
    }
    loadedSounds.clear();
}

void Audio::close() {
    Mix_CloseAudio();
    logLine("Mix_CloseAudio successful");
    SDL_Quit();
    logLine("SDL_Quit successful");
    audioReady = false;
}
