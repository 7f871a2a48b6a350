#pragma once

#include <vector>

#include "engine/base/Fields.h"

namespace kelp {

constexpr int sampleRate = 44100;

/// One instant of stereo sound; full scale is 1.
struct Sample {
    float left = 0, right = 0;
};
using Samples = std::vector<Sample>;

KELP_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise);
KELP_ENUM(ToneFilter, None, Low, Band);

/// An oscillator with its envelope and filter: what clips and instruments are made of. Times are in seconds, and
/// frequencies and rates in hertz.
struct Tone {
    KELP_FIELDS(wave, volume, pan, at, length, attack, decay, release, pitch, pitchTo, glide, fmRatio, fmDepth,
                vibratoRate, vibratoDepth, tremoloRate, tremoloDepth, filter, cutoff, cutoffTo, resonance, repeat,
                every, rise)

    Waveform wave = Waveform::Sine;
    float volume = 1;
    float pan = 0; // -1 left to 1 right

    float at = 0;
    float length = 0; // until the release begins
    float attack = 0.004f;
    float decay = 0; // the time in which it falls to a hundredth; 0 holds its level
    float release = 0.03f;

    float pitch = 1;
    float pitchTo = 0; // 0 keeps the pitch
    float glide = 0;   // the time to reach pitchTo; 0 takes the whole length

    float fmRatio = 1; // the modulator's frequency over the pitch
    float fmDepth = 0; // radians; it fades with the decay, as a struck thing mellows
    float vibratoRate = 0;
    float vibratoDepth = 0; // semitones
    float tremoloRate = 0;
    float tremoloDepth = 0; // 0 to 1

    ToneFilter filter = ToneFilter::None;
    float cutoff = 1000;
    float cutoffTo = 0; // reached at the end of the length; 0 keeps the cutoff
    float resonance = 0.7f;

    int repeat = 1;
    float every = 0;
    float rise = 0; // semitones from one repeat to the next

    void AfterRead(const DataReader& data) const;
    /// When its last repeat has died away.
    float End() const { return at + every * static_cast<float>(repeat - 1) + length + release; }
    /// This tone of an instrument, playing a note.
    Tone ForNote(float frequency, float seconds) const;
    /// Mixes it into `out`, which grows as needed.
    void AddTo(Samples& out) const;
};

/// The whole number of samples nearest to a time.
size_t SampleCount(double seconds);
/// The frequency ratio of an interval.
float SemitoneRatio(float semitones);
/// The gains of the two channels for a volume and a pan.
Sample Panned(float volume, float pan);

} // namespace kelp
