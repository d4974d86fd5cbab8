/*
 * Loads a sound through SDL_mixer and starts it on a free channel. The constructor decodes the
 * file and hands the chunk to the loadedSounds list of the shared Audio, keeping only a plain
 * pointer to it. play() uses that pointer and remembers the channel it got, which isPlaying() then
 * asks about. After a failed load the pointer stays null and play() does nothing.
 */
#include "platform/SoundEffect.h"

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <memory>

// A request of 0.5 becomes 0.7625, then about 0.724; requests above roughly 0.69 end at the upper
// limit.
float SoundEffect::scaledVolume(float requestedVolume) {
    float scaled = requestedVolume * 1.525f;
    scaled = scaled * 0.95f;
    return Audio::clampVolume(scaled);
}

// The cast drops the fraction: 0.7 × 128 × 0.5 = 44.8 gives 44.
int SoundEffect::channelVolume(float effectVolume, float soundVolume) {
    return static_cast<int>(effectVolume * 128 * soundVolume);
}

SoundEffect::SoundEffect(const std::string& fileName, float requestedVolume)
    : volume(scaledVolume(requestedVolume)), name(fileName) {
    Audio& audio = Audio::shared();
    if (!audio.ready())
        return;
    try {
        // The chunk is decoded whole while loading, so the file's bytes are needed no longer.
        std::string file;
        const char* failure = Audio::readDataFile(DataFolder::Sounds, fileName, file);
        Mix_Chunk* chunk = nullptr;
        if (!failure) {
            // The stream reads straight from the string's memory without copying it, so the string
            // must outlive the decoding.
            SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
            // The 1 makes SDL_mixer close the stream itself, even when loading fails.
            chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
            failure = chunk ? nullptr : Mix_GetError();
        }
        if (!chunk) {
            logLine("ERROR: SDL mixer couldn't load sound filename = ", quoted(fileName), failure);
            return;
        }
        audio.loadedSounds.push_back(std::make_unique<SoundChunk>(SoundChunk{chunk, fileName}));
        // The list holds pointers, so this address stays valid when later sounds make the list
        // grow.
        sound = audio.loadedSounds.back().get();
        logLine("Sound loaded correctly name = ", quoted(fileName));
    } catch (...) {
        logLine("ERROR: Exception thrown, SDL mixer couldn't load sound filename = ", quoted(fileName));
    }
}

void SoundEffect::play() {
    Audio& audio = Audio::shared();
    if (!audio.ready() || !sound)
        return;
    int started = Mix_PlayChannel(-1, sound->chunk, 0);
    if (started >= 0) {
        // A mixer channel keeps its volume from one sound to the next, so it is set again at each
        // start, once the channel is known.
        Mix_Volume(started, channelVolume(volume, audio.soundVolume));
        channel = started;
        return;
    }
    // Only the first failure of this effect is logged, so a sound that is requested often cannot
    // flood the log.
    if (!errorLogged) {
        logLine("ERROR: SDL mixer couldn't play sound filename = ", quoted(name), Mix_GetError());
        errorLogged = true;
    }
    channel = -1;
}

bool SoundEffect::isPlaying() const { return Audio::shared().ready() && channel >= 0 && Mix_Playing(channel) != 0; }
