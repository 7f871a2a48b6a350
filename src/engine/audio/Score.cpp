/*
 * Turns a score read from data into finished stereo samples. Reading a track resolves its
 * instrument and text into tones and played notes, still in beats, and the score's tempo makes
 * them seconds only when they are measured or synthesised. Synthesis mixes loose tones and tracks
 * into one buffer, adds the echo, folds a tune's ending over its beginning and scales the result.
 * That order matters: the echo must ring out before the fold, and the scaling must see the final
 * sums.
 */
#include "engine/audio/Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/base/Resources.h"
#include "engine/base/RunState.h"

namespace kelp {
namespace {

constexpr float inaudibleEcho = 0.004f;
/// The share of the way that the echo's low-pass filter moves in a sample: each repeat is duller than the last.
constexpr float echoBrightness = 0.35f;

struct Instruments {
    KELP_FIELDS(instruments)
    Instruments() { Resources::Load("settings/Instruments.json", *this); }

    std::map<std::string, std::vector<Tone>> instruments;
};

/// Cuts `samples` to `count`, laying what comes after over the beginning.
void WrapAround(Samples& samples, size_t count) {
    // With a count of 4 and 10 samples, samples 4 to 7 land on 0 to 3, and 8 and 9 on 0 and 1, so
    // an ending longer than the loop goes round more than once.
    for (size_t i = count; i < samples.size(); ++i) {
        samples[i % count].left += samples[i].left;
        samples[i % count].right += samples[i].right;
    }
    // This also pads a sound shorter than the loop with silence.
    samples.resize(count);
}

void ScaleToPeak(Samples& samples, float wanted) {
    float peak = 0;
    for (const Sample& sample : samples) peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    // Silence has no peak to scale from, and dividing by it would turn each sample into NaN.
    if (peak == 0) return;
    for (Sample& sample : samples) sample = {sample.left * wanted / peak, sample.right * wanted / peak};
}

} // namespace

void Track::AfterRead(const DataReader& data) {
    const auto& known = PerRun<Instruments>().instruments;
    if (!known.contains(instrument)) data.Member("instrument").Fail("no instrument \"" + instrument + "\"");
    if (step <= 0) data.Member("step").Fail("must be above 0");
    tones = known.at(instrument);

    Phrase phrase;
    try {
        for (int i = 0; i < repeat; ++i) {
            for (const std::string& line : notes) phrase.Append(line, step);
        }
    } catch (const std::invalid_argument& error) {
        data.Member("notes").Fail(error.what());
    }
    for (const float start : starts) {
        if (start < 0) data.Member("starts").Fail("a time is negative");
        // With starts 0 and 16, a note at beat 2 is played at beats 2 and 18.
        for (const Note& note : phrase.notes) played.push_back({start + note.start, note.length, note.frequency});
    }
}

void Echo::AfterRead(const DataReader& data) const {
    // At a feedback of 1 the repeats would not fade, and Tail would divide by log(1), which is 0.
    if (delay <= 0 || feedback < 0 || feedback >= 1)
        data.Fail("needs a delay above 0 and a feedback from 0 to under 1");
}

float Echo::Tail() const {
    if (mix <= inaudibleEcho) return 0;
    // With mix and feedback both 0.5, the quotient is 6.97, so 7 repeats count: the seventh has
    // level 0.0078, the eighth would have 0.0039.
    return delay * (1 + std::floor(std::log(inaudibleEcho / mix) / std::log(feedback)));
}

void Echo::ApplyTo(Samples& samples) const {
    if (mix <= inaudibleEcho) return;
    // The extra slot keeps the line from being empty when the delay rounds to no samples, as the
    // modulo below would then divide by zero.
    Samples line(SampleCount(delay) + 1);
    Sample heard;
    for (size_t i = 0; i < samples.size(); ++i) {
        Sample& slot = line[i % line.size()];
        // The slot still holds what was written one turn of the line ago. Reading it crosswise is
        // what swaps the sides.
        heard.left += (slot.right - heard.left) * echoBrightness;
        heard.right += (slot.left - heard.right) * echoBrightness;
        // This stores the input before the echo is added to it, so mix sets how loud the repeats
        // are and does not affect how they fade.
        slot = {samples[i].left + heard.left * feedback, samples[i].right + heard.right * feedback};
        samples[i].left += heard.left * mix;
        samples[i].right += heard.right * mix;
    }
}

void Score::AfterRead(const DataReader& data) const {
    if (tempo <= 0) data.Member("tempo").Fail("must be above 0");
    if (tones.empty() && tracks.empty()) data.Fail("has neither tones nor tracks");
    // ForNote fills in a length of 0 from the note, but a score's own tones are played without
    // one.
    if (std::ranges::count(tones, 0.0f, &Tone::length) > 0) data.Member("tones").Fail("a tone has no length");
}

float Score::Length() const {
    return IsTune() ? Seconds(loopBeats) : RingingLength();
}

float Score::RingingLength() const {
    float end = 0;
    for (const Tone& tone : tones) end = std::max(end, tone.End());
    for (const Track& track : tracks) {
        for (const Note& note : track.played) {
            for (const Tone& tone : track.tones) {
                // A tone with a length of its own can outlast its note, so the last note need not
                // end last.
                end = std::max(end, Seconds(note.start) + tone.ForNote(note.frequency, Seconds(note.length)).End());
            }
        }
    }
    return end + echo.Tail();
}

Samples Score::Synthesise(const std::stop_token& stop) const {
    Samples samples(SampleCount(RingingLength()));
    for (const Tone& tone : tones) tone.AddTo(samples);
    for (const Track& track : tracks) {
        if (stop.stop_requested()) return {};
        AddTrack(track, samples);
    }
    echo.ApplyTo(samples);
    if (IsTune()) WrapAround(samples, SampleCount(Length()));
    // Scaling comes last, so the volumes of tones and tracks set only their balance against each
    // other.
    ScaleToPeak(samples, volume);
    return samples;
}

void Score::AddTrack(const Track& track, Samples& out) const {
    const Sample gain = Panned(track.volume, track.pan);
    std::map<std::pair<float, float>, Samples> made; // by frequency and length: a tune repeats its notes
    for (const Note& note : track.played) {
        // A new key gives an empty buffer, filled once. Start and gain are left out of it, so that
        // equal notes can share it.
        Samples& samples = made[{note.frequency, note.length}];
        if (samples.empty()) {
            for (const Tone& tone : track.tones) tone.ForNote(note.frequency, Seconds(note.length)).AddTo(samples);
        }
        const size_t start = SampleCount(Seconds(note.start));
        // Start and length are rounded separately, so a note may end slightly past the size taken
        // from RingingLength.
        out.resize(std::max(out.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) {
            out[start + i].left += samples[i].left * gain.left;
            out[start + i].right += samples[i].right * gain.right;
        }
    }
}

} // namespace kelp
