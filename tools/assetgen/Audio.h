#pragma once

#include <string>
#include <vector>

// Sound synthesis and Ogg Vorbis output for the effects and the music.
// Everything runs at the game mixer's 22050 Hz in stereo.

const int kSampleRate = 22050;

struct StereoBuffer {
    std::vector<float> left, right;
    explicit StereoBuffer(size_t frames = 0) : left(frames, 0.f), right(frames, 0.f) {}
    size_t frames() const { return left.size(); }
};

// One of the sound effects of the manifest, by file name; throws for an
// unknown name.
StereoBuffer synthesizeEffect(const std::string& name, double seconds);

// Music track 0, 1 or 2.
StereoBuffer composeTrack(int index);

// Scales the buffer so that its loudest 50 ms window has the given RMS level
// (dB below full scale) and softly limits peaks below the ceiling.
void normaliseShortTerm(StereoBuffer& buffer, double rmsDb, double ceilingDb);
// Scales the buffer to an overall RMS level and softly limits peaks.
void normaliseOverall(StereoBuffer& buffer, double rmsDb, double ceilingDb);

// Encodes with libvorbisenc at the given quality (-0.1..1). The stream's
// serial number is fixed so that the same samples give the same bytes.
void writeOggVorbis(const StereoBuffer& buffer, const std::string& path, float quality, int serial);
