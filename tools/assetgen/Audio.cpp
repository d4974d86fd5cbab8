/*
 * Synthesizes sound effects and three music tracks as stereo float buffers from oscillators, noise
 * and filters, levels such buffers, and encodes them as Ogg Vorbis. Effects and notes are summed
 * through add() into a buffer of fixed length, so voices may overlap and whatever runs past the
 * end is dropped. A track lays out its notes bar by bar, then runs reverb and fadeEnds over the
 * finished mix. One seeded Rng is handed through a whole track, so the order of the note calls is
 * part of the result: an extra draw changes the noise and phases of what follows. Levelling
 * changes a finished buffer in place, so it belongs between synthesis and writing.
 */
#include "assetgen/Audio.h"

#include "assetgen/Draw.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>

namespace {

const double kTwoPi = 2 * M_PI;
const double kDt = 1.0 / kSampleRate;

// One-pole low-pass.
struct OnePole {
    // The last output, carried from sample to sample; each channel and each cascaded stage
    // therefore needs its own OnePole.
    double z = 0;
    double step(double x, double cutoff) {
        // The cutoff may change at every sample, so the coefficient is worked out anew each time.
        // The cap keeps the cutoff below half the sample rate.
        const double a = 1 - std::exp(-kTwoPi * std::min(cutoff, kSampleRate * 0.45) * kDt);
        z += a * (x - z);
        return z;
    }
};

// State-variable filter in the trapezoidal form, stable at any cutoff and
// resonance: low, band and high outputs.
struct Svf {
    double low = 0, band = 0, high = 0;
    // The two integrator states. They must see consecutive samples of one signal, so left and
    // right need separate filters.
    double ic1 = 0, ic2 = 0;
    void step(double x, double cutoff, double q) {
        // tan() runs to infinity at half the sample rate; the cap at 0.45 of the rate keeps g
        // finite.
        const double g = std::tan(M_PI * std::min(cutoff, kSampleRate * 0.45) * kDt);
        // A higher q means less damping and a sharper peak at the cutoff; q must not be zero.
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        // Both states are updated from v1 and v2, which were computed from the old states, so
        // these lines have to follow them.
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        low = v2;
        band = v1;
        high = x - k * v1 - v2;
    }
};

double noise(Rng& rng) { return rng.range(-1, 1); }

// Note 69 is 440 Hz and twelve steps double the frequency: note 57 gives 440 * 2^-1 = 220 Hz.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Mixes one sample into both channels on top of what is there. Frames past the end are ignored,
// which lets notes be written with their full release near the end of a track.
void add(StereoBuffer& b, size_t i, double v, double pan) {
    if (i >= b.frames())
        return;
    // Equal-power pan, -1 left .. +1 right.
    const double a = (pan + 1) * M_PI / 4;
    // The squares of the two gains sum to 1, so loudness holds as pan moves: pan 0 gives about
    // 0.707 on each side, pan -1 gives 1 and 0.
    b.left[i] += static_cast<float>(v * std::cos(a));
    b.right[i] += static_cast<float>(v * std::sin(a));
}

StereoBuffer makeBuffer(double seconds) { return StereoBuffer(static_cast<size_t>(seconds * kSampleRate)); }

// ---- Effects ---------------------------------------------------------------

StereoBuffer buttonClick(double seconds) {
    StereoBuffer b = makeBuffer(seconds);
    Rng rng(1);
    OnePole lp;
    double phase = 0;
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = i * kDt;
        const double tick = noise(rng) * std::exp(-t * 900);
        // The pitch falls from 2400 to 1500 Hz over the sound. The phase is accumulated step by
        // step because sin(2 pi f t) with a changing f would not follow the intended pitch.
        phase += kTwoPi * (2400 - 900 * t / seconds) * kDt;
        const double blip = std::sin(phase) * std::exp(-t * 60) * 0.6;
        const double v = lp.step(tick, 5000) * 0.8 + blip;
        add(b, i, v, 0);
    }
    return b;
}

// A laser: a falling tone with bright harmonics and a short noise crack.
StereoBuffer laser(double seconds, double fromHz, double toHz, double pulses, double spread, uint64_t seed) {
    StereoBuffer b = makeBuffer(seconds);
    Rng rng(seed);
    double p1 = 0, p2 = 0;
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = i * kDt, u = t / seconds;
        // Falls fast at first and nearly reaches toHz: exp(-5) is about 0.007, so 2200 to 500 Hz
        // ends near 511 Hz.
        const double f = toHz + (fromHz - toHz) * std::exp(-u * 5);
        p1 += kTwoPi * f * kDt;
        // A second phase 0.7 % sharp drives the third harmonic, which therefore beats slowly
        // against the other two.
        p2 += kTwoPi * f * 1.007 * kDt;
        const double tone = std::sin(p1) + 0.45 * std::sin(2 * p1 + 0.3) + 0.25 * std::sin(3 * p2);
        // The second factor is a 2.5 ms attack that keeps the tone from starting with a step; the
        // crack below has no such ramp and gives the hard onset.
        double env = std::exp(-u * 6) * std::min(1.0, t * 400);
        // Modulates the envelope between 0.1 and 1, once per pulse; a count of 1 means a plain,
        // unpulsed shot.
        if (pulses > 1)
            env *= 0.55 + 0.45 * std::cos(kTwoPi * pulses * u);
        const double crack = noise(rng) * std::exp(-t * 120) * 0.5;
        add(b, i, tone * env * 0.5 + crack, -spread);
        add(b, i, tone * env * 0.5 + crack, spread);
    }
    return b;
}

// A laser stopped by a shield: the laser with a metallic, ringing hit.
StereoBuffer shieldHit(double seconds, double baseHz, double laserHz, uint64_t seed) {
    StereoBuffer b = laser(seconds * 0.6, laserHz, laserHz * 0.3, 1, 0.1, seed);
    // The laser fills just the first 60 % of the time. The buffer is lengthened with silence to
    // the size makeBuffer would give, so the ringing has room, and both sides must stay equally
    // long.
    b.left.resize(static_cast<size_t>(seconds * kSampleRate), 0.f);
    b.right.resize(b.left.size(), 0.f);
    // Partials at non-integer multiples of baseHz sound like struck metal rather than a musical
    // tone: with 880 Hz the second lies near 2429 Hz.
    const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    const double amps[] = {1.0, 0.6, 0.35, 0.2};
    // The ringing sets in 30 ms after the shot, so the laser is heard first.
    const size_t start = static_cast<size_t>(0.03 * kSampleRate);
    for (size_t i = start; i < b.frames(); ++i) {
        const double t = (i - start) * kDt;
        double v = 0;
        for (int k = 0; k < 4; ++k)
            v += amps[k] * std::sin(kTwoPi * baseHz * ratios[k] * t) * std::exp(-t * (5 + 4 * k));
        // One side is multiplied by this 13 Hz wobble and the other divided by it, so the ringing
        // sways between left and right.
        const double shimmer = 1 + 0.3 * std::sin(kTwoPi * 13 * t);
        add(b, i, v * 0.35 * shimmer, -0.3);
        add(b, i, v * 0.35 / shimmer, 0.3);
    }
    return b;
}

// Warp: a resonant noise sweep with a rising (or falling) tone over the
// 1.5-second warp, ending (or starting) with a soft burst.
StereoBuffer warp(double seconds, bool in) {
    StereoBuffer b = makeBuffer(seconds);
    // Left noise, right noise and burst noise are drawn from this one generator in turn, so the
    // two sides get different noise and sound wide.
    Rng rng(in ? 21 : 22);
    Svf fl, fr;
    double phase = 0;
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = i * kDt;
        const double u = in ? t / 1.5 : 1 - t / 1.5;  // 0..1 along the warp
        // Beyond 1.5 seconds u leaves 0..1; clamped, the sweep rests at its end value. The cutoff
        // thus stays within 150 to 3350 Hz and the tone within 80 to 980 Hz.
        const double uc = std::min(1.0, std::max(0.0, u));
        const double cutoff = 150 + 3200 * uc * uc;
        fl.step(noise(rng), cutoff, 6);
        fr.step(noise(rng), cutoff * 1.05, 6);
        phase += kTwoPi * (80 + 900 * uc * uc) * kDt;
        // Warp in swells over its first 1.5 seconds and then holds; warp out holds and dies away
        // over its last 1.5 seconds, counted back from the end of the buffer.
        double env = in ? std::sin(M_PI * std::min(1.0, t / 1.5) * 0.5)
                        : std::sin(M_PI * std::min(1.0, (seconds - t) / 1.5) * 0.5);
        env = std::max(0.0, env) * (0.4 + 0.6 * uc);
        // The burst comes 50 ms before the inward sweep peaks, or at the very first frame of the
        // outward one. Before its time no noise is drawn for it.
        const double burstT = in ? t - 1.45 : t - 0.0;
        const double burst = burstT >= 0 ? std::exp(-burstT * 12) * noise(rng) * 0.9 : 0;
        const double tone = std::sin(phase) * 0.3 + std::sin(phase * 1.5) * 0.15;
        add(b, i, (fl.band * 0.8 + tone) * env + burst, -0.5);
        add(b, i, (fr.band * 0.8 + tone) * env + burst, 0.5);
    }
    // Short fade at the end so nothing clicks.
    for (size_t k = 0; k < 400 && k < b.frames(); ++k) {
        // k counts back from the last frame, so the gain is 0 on the last frame and climbs to
        // nearly 1 at 400 frames before the end.
        const float g = static_cast<float>(k) / 400.f;
        b.left[b.frames() - 1 - k] *= g;
        b.right[b.frames() - 1 - k] *= g;
    }
    return b;
}

StereoBuffer explosion(double seconds) {
    StereoBuffer b = makeBuffer(seconds);
    Rng rng(31);
    // Two one-pole stages in a row per side give a steeper roll-off than one, which keeps the
    // rumble dark.
    OnePole l1, r1, l2, r2;
    double thump = 0;
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = i * kDt;
        const double cutoff = 200 + 3500 * std::exp(-t * 6);
        const double env = std::exp(-t * 3.2) * std::min(1.0, t * 300);
        const double nl = l2.step(l1.step(noise(rng), cutoff), cutoff);
        const double nr = r2.step(r1.step(noise(rng), cutoff), cutoff);
        // The thump drops from 90 Hz towards 30 Hz within a fraction of a second.
        thump += kTwoPi * (30 + 60 * std::exp(-t * 14)) * kDt;
        const double sub = std::sin(thump) * std::exp(-t * 5) * 0.9;
        // Sparse single-sample pops: the threshold starts at 0.004 and shrinks with time. They are
        // added outside the envelope, and an amplitude is drawn just when a pop occurs.
        const double crackle = (rng.uniform() < 0.004 * std::exp(-t * 2)) ? noise(rng) * 0.8 : 0;
        add(b, i, (nl * 2.2 + sub) * env + crackle, -0.35);
        add(b, i, (nr * 2.2 + sub) * env + crackle, 0.35);
    }
    return b;
}

StereoBuffer energyOrb(double seconds) {
    StereoBuffer b = makeBuffer(seconds);
    double phase = 0;
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = i * kDt, u = t / seconds;
        // The pitch climbs from 520 to 1220 Hz with a 28 Hz vibrato of 60 Hz either way.
        phase += kTwoPi * (520 + 700 * u + 60 * std::sin(kTwoPi * 28 * t)) * kDt;
        // The arch is finished at u = 1 / 1.1, about 91 % of the way, so the sound has faded out
        // before the buffer ends.
        const double env = std::sin(M_PI * std::min(1.0, u * 1.1)) * std::exp(-u * 2);
        const double v = (std::sin(phase) + 0.3 * std::sin(2 * phase)) * std::max(0.0, env);
        add(b, i, v * 0.6, 0);
    }
    return b;
}

StereoBuffer abilityActivate(double seconds) {
    StereoBuffer b = makeBuffer(seconds);
    const double notes[] = {76, 80, 83, 88};  // a rising major arpeggio
    for (int n = 0; n < 4; ++n) {
        // Each note enters 70 ms after the one before and rings on to the end, so the four pile up
        // into a chord; pan moves from -0.5 to about 0.5.
        const double start = n * 0.07, f = midiHz(notes[n]);
        const double pan = -0.5 + n * 0.33;
        for (size_t i = static_cast<size_t>(start * kSampleRate); i < b.frames(); ++i) {
            const double t = i * kDt - start;
            const double mod = std::sin(kTwoPi * f * 3.5 * t) * 2.0 * std::exp(-t * 8);
            const double v = std::sin(kTwoPi * f * t + mod) * std::exp(-t * 5) * std::min(1.0, t * 500);
            add(b, i, v * 0.4, pan);
        }
    }
    return b;
}

// ---- Music -----------------------------------------------------------------

// A simple stereo reverb (four combs and two all-passes per side) for the
// music bus.
void reverb(StereoBuffer& b, double mix) {
    // Delay lengths in frames, halved below. They differ within a side so the echoes do not
    // coincide, and between the sides so the tail is wide.
    const int combs[2][4] = {{1116, 1188, 1277, 1356}, {1139, 1211, 1300, 1379}};
    const int passes[2][2] = {{556, 441}, {579, 464}};
    for (int side = 0; side < 2; ++side) {
        std::vector<float>& x = side == 0 ? b.left : b.right;
        std::vector<std::vector<float>> comb(4), pass(2);
        std::vector<size_t> ci(4, 0), pi(2, 0);
        std::vector<float> lp(4, 0.f);
        for (int k = 0; k < 4; ++k)
            comb[k].assign(combs[side][k] / 2, 0.f);
        for (int k = 0; k < 2; ++k)
            pass[k].assign(passes[side][k] / 2, 0.f);
        for (size_t i = 0; i < x.size(); ++i) {
            // Four combs with feedback 0.86 can build up a steady input about 28 times (4 / 0.14);
            // scaling the input down first keeps the wet signal in range.
            const float in = x[i] * 0.015f;
            float out = 0;
            for (int k = 0; k < 4; ++k) {
                // The cell is read before it is overwritten, so it holds the signal from one full
                // buffer length ago. Reading after the write would remove the delay.
                float& cell = comb[k][ci[k]];
                out += cell;
                // Smoothing inside the feedback loop makes high tones die sooner than low ones.
                // The 0.86 must stay below 1 or the tail would never decay.
                lp[k] = cell * 0.75f + lp[k] * 0.25f;
                cell = in + lp[k] * 0.86f;
                ci[k] = (ci[k] + 1) % comb[k].size();
            }
            for (int k = 0; k < 2; ++k) {
                float& cell = pass[k][pi[k]];
                // The all-pass stages smear the echoes into a denser tail without favouring a
                // frequency.
                const float y = -out + cell;
                cell = out + cell * 0.5f;
                out = y;
                pi[k] = (pi[k] + 1) % pass[k].size();
            }
            // The dry signal stays at full level and the wet one is added. The tail ends with the
            // buffer, which is why tracks allocate a few seconds beyond their last bar.
            x[i] += static_cast<float>(out * mix * 2.5);
        }
    }
}

struct Song {
    double bpm;
    int bars;
    // The tracks index this with i % 4, so a song needs four chords. The first note of a chord is
    // the one the bass takes.
    std::vector<std::vector<int>> chords;  // one chord a bar, cycled; midi notes
    uint64_t seed;
};

double beatSeconds(const Song& s) { return 60.0 / s.bpm; }

// Pad: detuned saws through a slowly opening low-pass, one chord a bar.
void padNote(StereoBuffer& b, double start, double dur, double note, double amp, double brightness, Rng& rng) {
    const double f = midiHz(note);
    // The note lasts 0.8 seconds longer than dur for its release, so it overlaps the next bar's
    // pad, whose attack takes 0.6 seconds, and the chords melt into each other.
    const size_t s0 = static_cast<size_t>(start * kSampleRate), n = static_cast<size_t>((dur + 0.8) * kSampleRate);
    // Random start phases, three draws a note, keep the detuned saws from starting in step with a
    // buzz.
    double ph[3] = {rng.uniform(), rng.uniform(), rng.uniform()};
    const double det[3] = {0.997, 1.0, 1.004};
    OnePole l, r, l2, r2;
    for (size_t k = 0; k < n; ++k) {
        const double t = k * kDt;
        double env = std::min(1.0, t / 0.6);
        if (t > dur)
            env *= std::max(0.0, 1 - (t - dur) / 0.8);
        double sl = 0, sr = 0;
        for (int v = 0; v < 3; ++v) {
            ph[v] += f * det[v] * kDt;
            ph[v] -= std::floor(ph[v]);
            const double saw = 2 * ph[v] - 1;
            // Left favours the flat voice and right the sharp one, which spreads the pad without
            // any delay.
            sl += saw * (v == 0 ? 1.0 : 0.6);
            sr += saw * (v == 2 ? 1.0 : 0.6);
        }
        // The slow wobble uses time within the track, not within the note, so its 10-second cycle
        // runs on unbroken from chord to chord.
        const double cutoff = f * 2 + brightness * (1 + 0.3 * std::sin(kTwoPi * 0.1 * (start + t)));
        add(b, s0 + k, l2.step(l.step(sl, cutoff), cutoff) * amp * env, -0.6);
        add(b, s0 + k, r2.step(r.step(sr, cutoff), cutoff) * amp * env, 0.6);
    }
}

// Bell: two-operator FM with a decaying index.
void bellNote(StereoBuffer& b, double start, double note, double amp, double pan, double decay = 2.5) {
    const double f = midiHz(note);
    // After 1.6 times the decay the level is exp(-4.48), about 1 %, so the note can stop without a
    // separate release.
    const size_t s0 = static_cast<size_t>(start * kSampleRate), n = static_cast<size_t>(decay * 1.6 * kSampleRate);
    for (size_t k = 0; k < n; ++k) {
        const double t = k * kDt;
        // The modulation fades faster than the loudness at the default decay: the strike is bright
        // and the ring nearly a pure sine.
        const double idx = 2.2 * std::exp(-t * 3);
        const double v = std::sin(kTwoPi * f * t + idx * std::sin(kTwoPi * f * 3.5 * t));
        add(b, s0 + k, v * amp * std::exp(-t * 2.8 / decay) * std::min(1.0, t * 800), pan);
    }
}

// Pluck: Karplus-Strong string.
void pluckNote(StereoBuffer& b, double start, double note, double amp, double pan, double seconds, Rng& rng) {
    const double f = midiHz(note);
    // The line's length sets the pitch, one trip round it being one period, rounded down to whole
    // frames. At least two cells are needed so that a cell has a different neighbour to be
    // averaged with.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kSampleRate / f));
    std::vector<double> line(period);
    for (double& x : line)
        x = noise(rng);
    const size_t s0 = static_cast<size_t>(start * kSampleRate), n = static_cast<size_t>(seconds * kSampleRate);
    size_t p = 0;
    for (size_t k = 0; k < n; ++k) {
        const double cur = line[p], next = line[(p + 1) % period];
        // Averaging neighbours dulls the noise a little on every round while the period remains,
        // and 0.996 adds a slight loss; that turns the noise burst into a decaying string.
        line[p] = (cur + next) * 0.5 * 0.996;
        p = (p + 1) % period;
        add(b, s0 + k, cur * amp, pan);
    }
}

void bassNote(StereoBuffer& b, double start, double dur, double note, double amp, double bite) {
    const double f = midiHz(note);
    const size_t s0 = static_cast<size_t>(start * kSampleRate), n = static_cast<size_t>((dur + 0.05) * kSampleRate);
    double ph = 0;
    OnePole lp;
    for (size_t k = 0; k < n; ++k) {
        const double t = k * kDt;
        ph += f * kDt;
        ph -= std::floor(ph);
        const double saw = 2 * ph - 1, sine = std::sin(kTwoPi * ph);
        // A 5 ms attack and a 50 ms release after dur, the extra time counted in n, avoid clicks
        // at both ends.
        double env = std::min(1.0, t * 200) * (t > dur ? std::max(0.0, 1 - (t - dur) / 0.05) : 1.0);
        // The filter opens at the strike and closes to 1.5 times the pitch: with bite 0.6 it
        // starts at 5.1 times. The unfiltered sine keeps the fundamental steady meanwhile.
        const double cutoff = f * (1.5 + bite * 6 * std::exp(-t * 8));
        const double v = lp.step(saw, cutoff) * 0.7 + sine * 0.6;
        add(b, s0 + k, v * amp * env, 0);
    }
}

void kick(StereoBuffer& b, double start, double amp) {
    const size_t s0 = static_cast<size_t>(start * kSampleRate), n = static_cast<size_t>(0.4 * kSampleRate);
    double ph = 0;
    for (size_t k = 0; k < n; ++k) {
        const double t = k * kDt;
        // The pitch drops from 155 Hz towards 45 Hz, which gives the beat its punch.
        ph += kTwoPi * (45 + 110 * std::exp(-t * 30)) * kDt;
        add(b, s0 + k, std::sin(ph) * std::exp(-t * 8) * amp, 0);
    }
}

void snare(StereoBuffer& b, double start, double amp, Rng& rng) {
    const size_t s0 = static_cast<size_t>(start * kSampleRate), n = static_cast<size_t>(0.25 * kSampleRate);
    Svf f;
    for (size_t k = 0; k < n; ++k) {
        const double t = k * kDt;
        f.step(noise(rng), 3500, 0.8);
        const double tone = std::sin(kTwoPi * 190 * t) * std::exp(-t * 30);
        // The 190 Hz body dies about twice as fast as the noise, leaving the rattle as the tail.
        add(b, s0 + k, (f.band * 0.9 * std::exp(-t * 16) + tone * 0.5) * amp, 0.1);
    }
}

void hat(StereoBuffer& b, double start, double amp, double pan, Rng& rng) {
    const size_t s0 = static_cast<size_t>(start * kSampleRate), n = static_cast<size_t>(0.06 * kSampleRate);
    Svf f;
    for (size_t k = 0; k < n; ++k) {
        const double t = k * kDt;
        f.step(noise(rng), 7000, 0.9);
        // Just the high output is used, so little below 7000 Hz gets through; after 60 ms the
        // level is down to about 1.5 %.
        add(b, s0 + k, f.high * std::exp(-t * 70) * amp, pan);
    }
}

void fadeEnds(StereoBuffer& b, double inSeconds, double outSeconds) {
    const size_t fi = static_cast<size_t>(inSeconds * kSampleRate), fo = static_cast<size_t>(outSeconds * kSampleRate);
    for (size_t i = 0; i < b.frames(); ++i) {
        double g = 1;
        if (i < fi)
            g = static_cast<double>(i) / fi;
        // Written as a sum because frames() - fo would wrap round, being unsigned, if the fade
        // were longer than the buffer. Where both fades overlap the smaller gain wins, and a fade
        // of zero length is never divided by.
        if (i + fo > b.frames())
            g = std::min(g, static_cast<double>(b.frames() - i) / fo);
        b.left[i] *= static_cast<float>(g);
        b.right[i] *= static_cast<float>(g);
    }
}

// Track 1: calm and wide, D minor at 76 beats a minute; pads and slow
// bell arpeggios, a soft pulse joining in the middle.
StereoBuffer trackDrift() {
    const Song s{76, 48, {{50, 57, 62, 65}, {46, 53, 58, 62}, {53, 57, 60, 65}, {48, 55, 60, 64}}, 101};
    const double beat = beatSeconds(s), bar = 4 * beat;
    // 48 bars of about 3.16 seconds plus 4 for releases and reverb make about 155.6 seconds.
    StereoBuffer b = makeBuffer(s.bars * bar + 4);
    Rng rng(s.seed);
    // Positions in the bar's chord, one per eighth note, so each chord here must have four notes.
    const int arp[8] = {0, 2, 1, 3, 2, 1, 3, 2};
    for (int i = 0; i < s.bars; ++i) {
        const auto& ch = s.chords[i % 4];
        const double t0 = i * bar;
        const bool mid = i >= 12 && i < 40;
        for (int n : ch)
            padNote(b, t0, bar, n, 0.05, mid ? 900 : 500, rng);
        bassNote(b, t0, bar * 0.9, ch[0] - 12, i >= 4 ? 0.16 : 0.0, 0.1);
        if (i >= 4 && i < 44)
            for (int k = 0; k < 8; ++k)
                bellNote(b, t0 + k * beat / 2, ch[arp[k]] + 12, 0.05 + (k == 0 ? 0.03 : 0), k % 2 ? 0.45 : -0.45);
        if (mid)
            for (int k = 0; k < 4; k += 2)
                kick(b, t0 + k * beat, 0.35);
        // The four notes are two beats apart and fill two bars, hence even bars only; the pitches
        // come from the first bar's chord.
        if (i >= 20 && i < 36 && i % 2 == 0) {
            // A slow melody over the middle section.
            const int mel[4] = {ch[3] + 12, ch[2] + 12, ch[3] + 14, ch[1] + 12};
            for (int k = 0; k < 4; ++k)
                bellNote(b, t0 + k * beat * 2, mel[k], 0.07, 0, 4.0);
        }
    }
    reverb(b, 0.45);
    fadeEnds(b, 4, 6);
    return b;
}

// Track 2: driving, A minor at 118; eighth-note bass, full drums and a
// plucked lead.
StereoBuffer trackPursuit() {
    const Song s{118, 72, {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}}, 202};
    const double beat = beatSeconds(s), bar = 4 * beat;
    StereoBuffer b = makeBuffer(s.bars * bar + 3);
    Rng rng(s.seed);
    // Sixteenth-note steps: 0 to 2 pick a chord note, 3 the root an octave up, and -1 is a rest.
    const int lead[16] = {0, -1, 2, -1, 1, 2, -1, 3, 2, -1, 1, -1, 0, 1, 2, -1};
    for (int i = 0; i < s.bars; ++i) {
        const auto& ch = s.chords[i % 4];
        const double t0 = i * bar;
        // Drums and lead both pause in bars 40 to 47, counted from 0; the drums come in 8 bars
        // before the lead and go on 4 bars after it.
        const bool drums = i >= 8 && !(i >= 40 && i < 48) && i < 68;
        const bool full = i >= 16 && i < 64 && !(i >= 40 && i < 48);
        for (int n : ch)
            padNote(b, t0, bar, n, 0.03, full ? 1400 : 700, rng);
        if (i >= 4)
            for (int k = 0; k < 8; ++k)
                bassNote(b, t0 + k * beat / 2, beat / 2 * 0.8, ch[0] - 24 + (k == 7 ? 12 : 0), 0.2, 0.6);
        if (drums) {
            for (int k = 0; k < 4; ++k)
                kick(b, t0 + k * beat, 0.5);
            snare(b, t0 + beat, 0.35, rng);
            snare(b, t0 + 3 * beat, 0.35, rng);
            for (int k = 0; k < 8; ++k)
                hat(b, t0 + k * beat / 2, k % 2 ? 0.12 : 0.2, 0.3, rng);
        }
        if (full) {
            // The lead rises an octave in every other block of eight bars; among the bars where it
            // plays, these are 24 to 31 and 56 to 63.
            const int shift = (i / 8) % 2 ? 12 : 0;
            for (int k = 0; k < 16; ++k) {
                // The pattern is turned by three steps each bar so it does not repeat at once. In
                // bar 17, k = 1 reads lead[52 % 16] = lead[4] = 1, the chord note 57, played as
                // 69, or 440 Hz.
                const int d = lead[(k + i * 3) % 16];
                if (d < 0)
                    continue;
                const int note = (d < 3 ? ch[d] : ch[0] + 12) + 12 + shift;
                pluckNote(b, t0 + k * beat / 4, note, 0.22, k % 2 ? 0.3 : -0.3, 0.6, rng);
            }
        }
    }
    reverb(b, 0.25);
    fadeEnds(b, 1.5, 5);
    return b;
}

// Track 3: mysterious, E phrygian at 96; sixteenth-note arpeggios, toms
// and a choir-like pad.
StereoBuffer trackNebula() {
    const Song s{96, 60, {{52, 59, 64, 67}, {53, 60, 65, 69}, {52, 59, 64, 67}, {50, 57, 62, 66}}, 303};
    const double beat = beatSeconds(s), bar = 4 * beat;
    StereoBuffer b = makeBuffer(s.bars * bar + 4);
    Rng rng(s.seed);
    for (int i = 0; i < s.bars; ++i) {
        const auto& ch = s.chords[i % 4];
        const double t0 = i * bar;
        for (int n : ch)
            padNote(b, t0, bar, n + 12, 0.03, 600 + 400 * std::sin(i * 0.3), rng);
        padNote(b, t0, bar, ch[0] - 12, 0.05, 200, rng);
        const bool arps = i >= 6 && i < 54;
        if (arps)
            for (int k = 0; k < 16; ++k) {
                // Steps of three modulo four visit the chord as 0, 3, 2, 1; the second half of the
                // bar repeats this an octave higher.
                const int note = ch[(k * 3) % 4] + (k >= 8 ? 12 : 0);
                pluckNote(b, t0 + k * beat / 4, note + 12, 0.12, std::sin(k * 0.8) * 0.7, 0.5, rng);
            }
        if (i >= 14 && i < 50) {
            kick(b, t0, 0.4);
            kick(b, t0 + 2.5 * beat, 0.3);
            for (int k = 0; k < 4; ++k)
                hat(b, t0 + (k + 0.5) * beat, 0.1, -0.4, rng);
        }
        // Plays in the first two bars of every four, with notes 1.5 beats apart.
        if (i >= 22 && i < 46 && i % 4 < 2) {
            const int mel[3] = {ch[2] + 12, ch[3] + 12, ch[1] + 12};
            for (int k = 0; k < 3; ++k)
                bellNote(b, t0 + (k * 1.5) * beat, mel[k], 0.06, 0.2, 3.0);
        }
    }
    reverb(b, 0.4);
    fadeEnds(b, 3, 6);
    return b;
}

// Averages the power of both channels, so a sound on one side alone measures lower than the same
// sound on both. No frames give 0.
double rms(const float* l, const float* r, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += 0.5 * (l[i] * l[i] + r[i] * r[i]);
    return n ? std::sqrt(sum / n) : 0;
}

void scaleAndLimit(StereoBuffer& b, double gain, double ceilingDb) {
    const double ceiling = std::pow(10.0, ceilingDb / 20);
    for (size_t i = 0; i < b.frames(); ++i)
        for (float* x : {&b.left[i], &b.right[i]}) {
            // Samples below the knee are scaled exactly; louder ones bend towards the ceiling and
            // cannot pass it. With a ceiling of 1, a scaled 1.0 lies one full span above the knee
            // 0.7 and becomes 0.7 + 0.3 * tanh(1), about 0.93. tanh starts with slope 1, so the
            // curve has no corner at the knee.
            const double v = *x * gain;
            // Soft knee above 70 % of the ceiling.
            const double knee = 0.7 * ceiling;
            double y = v;
            if (std::fabs(v) > knee) {
                const double over = (std::fabs(v) - knee) / (ceiling - knee);
                y = (knee + (ceiling - knee) * std::tanh(over)) * (v < 0 ? -1 : 1);
            }
            *x = static_cast<float>(y);
        }
}

}  // namespace

// Picks a recipe by exact file name, extension included. The shield hits start their laser at the
// pitch of the matching group, 2200 or 1300 Hz, so a change to one laser should be made in both
// places.
StereoBuffer synthesizeEffect(const std::string& name, double seconds) {
    if (name == "Button Click.ogg")
        return buttonClick(seconds);
    if (name == "Laser Group 1.ogg")
        return laser(seconds, 2200, 500, 1, 0.15, 11);
    if (name == "Laser Group 2.ogg")
        return laser(seconds, 1300, 260, 3, 0.35, 12);
    if (name == "Laser Group 1 Shield Hit.ogg")
        return shieldHit(seconds, 880, 2200, 13);
    if (name == "Laser Group 2 Shield Hit.ogg")
        return shieldHit(seconds, 620, 1300, 14);
    if (name == "Warp In.ogg")
        return warp(seconds, true);
    if (name == "Warp Out.ogg")
        return warp(seconds, false);
    if (name == "Explosion.ogg")
        return explosion(seconds);
    if (name == "Energy Orb.ogg")
        return energyOrb(seconds);
    if (name == "Ability Activate.ogg")
        return abilityActivate(seconds);
    throw std::runtime_error("no synthesizer for " + name);
}

StereoBuffer composeTrack(int index) {
    switch (index) {
    case 0: return trackDrift();
    case 1: return trackPursuit();
    // Any index other than 0 and 1 gives the third track.
    default: return trackNebula();
    }
}

void normaliseShortTerm(StereoBuffer& b, double rmsDb, double ceilingDb) {
    // 50 ms windows, half overlapping. Measuring the loudest window rather than the whole lets a
    // short sound with a long quiet tail match a sustained one.
    const size_t window = kSampleRate / 20;
    double loudest = 0;
    // The i == 0 case lets a buffer shorter than one window be measured once over its whole
    // length; the break below then ends the loop.
    for (size_t i = 0; i + window <= b.frames() || i == 0; i += window / 2) {
        const size_t n = std::min(window, b.frames() - i);
        loudest = std::max(loudest, rms(&b.left[i], &b.right[i], n));
        if (i + window > b.frames())
            break;
    }
    // Silence has no level to scale from, and dividing by it would fail.
    if (loudest <= 0)
        return;
    // A target of -20 dB is 0.1, so a loudest window of 0.25 gives a gain of 0.4. Limiting comes
    // after the gain, so strong peaks can leave the result a little under the target.
    scaleAndLimit(b, std::pow(10.0, rmsDb / 20) / loudest, ceilingDb);
}

// Uses the level of the whole buffer, quiet passages and fades included, which suits long music
// better than its loudest moment.
void normaliseOverall(StereoBuffer& b, double rmsDb, double ceilingDb) {
    const double level = rms(b.left.data(), b.right.data(), b.frames());
    if (level <= 0)
        return;
    scaleAndLimit(b, std::pow(10.0, rmsDb / 20) / level, ceilingDb);
}

void writeOggVorbis(const StereoBuffer& buffer, const std::string& path, float quality, int serial) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("could not write " + path);
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, kSampleRate, quality) != 0)
        throw std::runtime_error("vorbis setup failed");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The serial number marks the pages of this logical stream within the Ogg file.
    ogg_stream_init(&os, serial);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComment, &headerCode);
    // A decoder needs the three header packets first and in this order.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComment);
    ogg_stream_packetin(&os, &headerCode);
    ogg_page og;
    // Flushing forces the headers out even if a page is not full, because Vorbis audio must begin
    // on a fresh page.
    while (ogg_stream_flush(&os, &og) != 0) {
        std::fwrite(og.header, 1, og.header_len, file);
        std::fwrite(og.body, 1, og.body_len, file);
    }
    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // pos never passes frames(), so the unsigned difference cannot wrap; it reaches 0 once all
        // frames are handed over.
        const size_t n = std::min(chunk, buffer.frames() - pos);
        if (n == 0) {
            // Zero frames tell the encoder that the input has ended. It then marks the last
            // packet, whose page sets eos and ends the outer loop; without this call the loop
            // would not finish.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** in = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                in[0][i] = buffer.left[pos + i];
                in[1][i] = buffer.right[pos + i];
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        // Submitted frames do not map one to one to blocks: a chunk may yield none or several, so
        // blocks, packets and pages are each drained until nothing is ready.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    std::fwrite(og.header, 1, og.header_len, file);
                    std::fwrite(og.body, 1, og.body_len, file);
                    if (ogg_page_eos(&og))
                        eos = true;
                }
            }
        }
    }
    // Torn down in reverse order of setup: the block and the analysis state refer to vi, so that
    // is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Closing writes out what stdio still buffers, so a full disk may show up only here.
    if (std::fclose(file) != 0)
        throw std::runtime_error("could not finish " + path);
}
