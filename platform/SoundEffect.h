#pragma once
#include <string>

struct SoundChunk;

// One sound effect of its owner (a widget class, a unit class), loaded once and played on
// any free mixer channel. Its loudness is the requested volume scaled by the game's effect
// gain, times the sound volume setting at the moment it starts.
class SoundEffect {
public:
    SoundEffect(const std::string& name, float requestedVolume);

    void play();
    // Whether the last start is still audible.
    bool isPlaying() const;

    // requestedVolume × 1.525 × 0.95, clamped to 0..1.
    static float scaledVolume(float requestedVolume);
    // The mixer channel volume 0..128 for an effect volume and the sound volume setting.
    static int channelVolume(float effectVolume, float soundVolume);

    float volume = 0.0f;
    int channel = -1;

private:
    SoundChunk* sound = nullptr;
    std::string name;
    bool errorLogged = false;
};
