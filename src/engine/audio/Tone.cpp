/*
 * Renders tones into a stereo buffer. Each repeat runs an oscillator through a filter, shapes it
 * with an envelope and adds it, panned, to what the buffer already holds. Pitch, cutoff and level
 * are worked out from the time since the repeat began, once per control block, while the
 * oscillator and filter carry their state from sample to sample.
 */
#include "engine/audio/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace kelp {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
constexpr float sampleTime = 1.0f / sampleRate;
constexpr float decayedLevel = 0.01f;
// This stays below half the sample rate, where waves would fold back and the filter's tangent
// would run off to infinity.
constexpr float highestFrequency = 0.45f * sampleRate;
/// Pitch, cutoff and level change slowly, so they are worked out once for this many samples.
constexpr size_t controlBlock = 16;

/// From `from` to `to` in equal ratios, as the ear measures frequency.
float Sweep(float from, float to, float progress) {
    // Halfway from 200 to 800 this gives 400, not 500. Past the end it holds the target.
    return to > 0 ? from * std::pow(to / from, std::min(progress, 1.0f)) : from;
}

float Fraction(float value) {
    return value - std::floor(value);
}

/// What to add around a wave's upward jump at phase 0 so that the jump does not alias.
float Smoothing(float phase, float step) {
    // The value nears -1 just before the jump and is 1 just after it, fading to 0 one step away on
    // either side. A saw that would leap from -1 to 1 thus meets itself at 0.
    if (phase < step) return (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return -(1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return 0;
}

/// A tone's wave, with its phase modulator. Phases are in turns.
class Oscillator {
public:
    explicit Oscillator(const Tone& tone) : wave(tone.wave), fmRatio(tone.fmRatio) {}

    void Tune(float frequency, float fmDepth) {
        // The step is in turns per sample: 441 Hz gives 0.01.
        step = std::min(frequency, highestFrequency) * sampleTime;
        fmTurns = fmDepth / turn;
    }

    float Next() {
        phase = Fraction(phase + step);
        if (fmTurns == 0) return WaveAt(phase);
        fmPhase = Fraction(fmPhase + step * fmRatio);
        // The modulator shifts only the point that is read, not the running phase, so the wave
        // keeps its pitch.
        return WaveAt(Fraction(phase + fmTurns * std::sin(turn * fmPhase)));
    }

private:
    float WaveAt(float at) {
        switch (wave) {
            case Waveform::Sine: return std::sin(turn * at);
            case Waveform::Triangle: return 1 - 4 * std::abs(at - 0.5f);
            case Waveform::Square:
                // The fall at half a turn is a jump upside down, hence the second smoothing, moved
                // by half a turn and with the opposite sign.
                return (at < 0.5f ? 1.0f : -1.0f) - Smoothing(at, step) + Smoothing(Fraction(at + 0.5f), step);
            case Waveform::Saw: return 1 - 2 * at - Smoothing(at, step);
            case Waveform::Noise: return std::uniform_real_distribution<float>(-1, 1)(noise);
        }
        return 0;
    }

    Waveform wave;
    float fmRatio;
    float phase = 0, step = 0, fmPhase = 0, fmTurns = 0;
    // The default seed makes a noise tone come out the same at each rendering.
    std::minstd_rand noise;
};

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class SweptFilter {
public:
    explicit SweptFilter(const Tone& tone) : kind(tone.filter), damping(1 / tone.resonance) {}

    void Tune(float cutoff) { gain = std::tan(turn / 2 * std::min(cutoff, highestFrequency) * sampleTime); }

    float Apply(float input) {
        if (kind == ToneFilter::None) return input;
        // This solves for the output with the present sample's own feedback included, instead of
        // feeding back the previous output.
        const float band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + damping));
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // The band output peaks at 1 / damping, so multiplying by the damping keeps its level at
        // the cutoff the same for any resonance.
        return kind == ToneFilter::Low ? low : band * damping;
    }

private:
    ToneFilter kind;
    float damping;
    float gain = 0, bandState = 0, lowState = 0;
};

float DecayAt(const Tone& tone, float time) {
    // With a decay of 0.5 seconds the level is 0.1 after 0.25 seconds and 0.01 after 0.5.
    return tone.decay > 0 ? std::pow(decayedLevel, time / tone.decay) : 1;
}

float LevelAt(const Tone& tone, float time) {
    const float risen = time < tone.attack ? time / tone.attack : 1;
    // The fall is squared below, so halfway through the release a quarter of the level is left.
    const float left = time > tone.length ? std::max(1 - (time - tone.length) / tone.release, 0.0f) : 1;
    const float tremolo = 1 - tone.tremoloDepth * (1 - std::cos(turn * tone.tremoloRate * time)) / 2;
    return risen * left * left * tremolo * DecayAt(tone, time);
}

float PitchAt(const Tone& tone, float time) {
    const float glided = Sweep(tone.pitch, tone.pitchTo, time / (tone.glide > 0 ? tone.glide : tone.length));
    return glided * SemitoneRatio(tone.vibratoDepth * std::sin(turn * tone.vibratoRate * time));
}

void AddRepeat(const Tone& tone, int repeat, Samples& out) {
    const size_t start = SampleCount(tone.at + tone.every * static_cast<float>(repeat));
    const size_t count = SampleCount(tone.length + tone.release);
    const float transposition = SemitoneRatio(tone.rise * static_cast<float>(repeat));
    const Sample gain = Panned(tone.volume, tone.pan);
    out.resize(std::max(out.size(), start + count));

    Oscillator oscillator(tone);
    SweptFilter filter(tone);
    float level = 0, levelStep = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i % controlBlock == 0) {
            const float time = static_cast<float>(i) * sampleTime;
            oscillator.Tune(PitchAt(tone, time) * transposition, tone.fmDepth * DecayAt(tone, time));
            filter.Tune(Sweep(tone.cutoff, tone.cutoffTo, time / tone.length));
            // Each block aims from the level actually reached to the one wanted at its end, so the
            // level has no jumps. Even an attack of 0 rises over the first 16 samples, which
            // avoids a click.
            levelStep = (LevelAt(tone, time + controlBlock * sampleTime) - level) / controlBlock;
        }
        const float value = filter.Apply(oscillator.Next()) * level;
        out[start + i].left += value * gain.left;
        out[start + i].right += value * gain.right;
        level += levelStep;
    }
}

} // namespace

void Tone::AfterRead(const DataReader& data) const {
    if (std::min({at, length, attack, decay, every}) < 0) data.Fail("a time is negative");
    // Sweep divides by pitch and cutoff, LevelAt by release and the filter by resonance, so none
    // of them may be 0.
    if (std::min({release, pitch, cutoff, resonance}) <= 0 || repeat <= 0) {
        data.Fail("release, pitch, cutoff, resonance and repeat must be above 0");
    }
}

Tone Tone::ForNote(float frequency, float seconds) const {
    Tone played = *this;
    // An instrument's pitch is a multiple of the note's: 2 at 440 Hz plays 880. A pitchTo of 0
    // stays 0 and still means no glide.
    played.pitch *= frequency;
    played.pitchTo *= frequency;
    if (length == 0) played.length = seconds;
    return played;
}

void Tone::AddTo(Samples& out) const {
    for (int i = 0; i < repeat; ++i) AddRepeat(*this, i, out);
}

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

float SemitoneRatio(float semitones) {
    return std::exp2(semitones / 12);
}

Sample Panned(float volume, float pan) {
    // In the centre both sides get the full volume, and panning only lowers the far side: a pan of
    // 0.5 halves the left.
    return {volume * std::min(1 - pan, 1.0f), volume * std::min(1 + pan, 1.0f)};
}

} // namespace kelp
