/*
 * Renders the playing voices into stereo samples on demand. Start, Adjust and Stop only change the
 * list of voices or their settings, under the mutex that Mix also holds; fading, advancing and
 * removal happen while mixing. Music is added straight to the output and effects to a bus of their
 * own, which is limited before the two are summed and clipped.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace kelp {
namespace {

// The step per sample that covers 0 to 1 in that time: 0.02 s at 48,000 samples a second gives
// 1/960.
constexpr float PerSample(float seconds) {
    return 1 / (seconds * sampleRate);
}

constexpr float effectFade = PerSample(0.02f);
constexpr float musicFade = PerSample(0.3f);
constexpr float limiterAttack = PerSample(0.001f);
constexpr float limiterRelease = PerSample(0.25f);
/// The share of a ceiling up to which sound passes unchanged.
constexpr float knee = 0.8f;

/// Rounds off what passes the knee so that it never passes the ceiling.
float SoftClip(float value, float ceiling) {
    // With a ceiling of 1 the knee is at 0.8, so 0.5 passes unchanged and 1.0 becomes 0.8 + 0.2 *
    // tanh(1), about 0.95. The curve leaves the knee at slope 1, so there is no kink.
    const float start = knee * ceiling, room = ceiling - start, over = std::abs(value) - start;
    return over <= 0 ? value : std::copysign(start + room * std::tanh(over / room), value);
}

} // namespace

void Mixer::Start(VoiceId id, std::shared_ptr<const Recording> recording, VoiceSettings settings) {
    const std::scoped_lock lock(mutex);
    Voice voice{.id = id, .recording = std::move(recording), .settings = settings};
    if (voice.IsOneShot()) {
        // Checked before making room, so a refused sound does not silence another.
        if (StartedJustNow(*voice.recording)) return;
        // The recording's own limit comes first: a copy stopped here no longer counts towards the
        // total, which may spare another voice.
        MakeRoom(voice.recording.get(), voice.recording->voices);
        MakeRoom(nullptr, maxEffects);
    }
    voice.detune = SemitoneRatio(voice.recording->pitchSpread * std::uniform_real_distribution<float>(-1, 1)(random));
    // An effect begins at its full volume, so its onset is not faded; music rises from 0.
    if (!voice.recording->isMusic) voice.gain = settings.volume;
    voices.push_back(std::move(voice));
}

void Mixer::Adjust(VoiceId id, VoiceSettings settings) {
    const std::scoped_lock lock(mutex);
    if (auto voice = std::ranges::find(voices, id, &Voice::id); voice != voices.end()) voice->settings = settings;
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(mutex);
    if (auto voice = std::ranges::find(voices, id, &Voice::id); voice != voices.end()) voice->Stop();
}

void Mixer::Mix(std::span<Sample> out) {
    const std::scoped_lock lock(mutex);
    std::ranges::fill(out, Sample{});
    effects.assign(out.size(), {});
    for (auto voice = voices.begin(); voice != voices.end();) {
        const bool goesOn = voice->AddTo(voice->recording->isMusic ? out : std::span(effects));
        // Erasing keeps the order of the rest, which MakeRoom needs to find the oldest.
        voice = goesOn ? voice + 1 : voices.erase(voice);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        // Limit carries its state from one sample to the next, so it must run once for each, in
        // order.
        const Sample effect = Limit(effects[i]);
        out[i] = {SoftClip(out[i].left + effect.left, 1), SoftClip(out[i].right + effect.right, 1)};
    }
}

void Mixer::Voice::Stop() {
    stopping = true;
    if (position == 0) gain = 0; // not heard yet, so there is nothing to fade
}

bool Mixer::Voice::AddTo(std::span<Sample> bus) {
    // The samples may still be being written, so they are not touched before this. A voice stopped
    // while waiting is dropped here.
    if (!recording->ready) return !stopping;
    const Samples& samples = recording->samples;
    const auto size = static_cast<double>(samples.size());
    const float fade = recording->isMusic ? musicFade : effectFade;
    const bool halting = stopping || settings.paused;
    const float target = halting ? 0 : settings.volume;
    for (Sample& out : bus) {
        // Once faded out, a stopped voice ends, while a paused one stays with its position unmoved
        // and resumes from there.
        if (halting && gain == 0) return !stopping;
        if (position >= size) {
            if (!settings.loop || samples.empty()) return false;
            // Keeps the fraction, so the loop does not drift: at size 100, position 100.75 becomes
            // 0.75. Empty samples were ruled out above, as they would make the divisor 0.
            position = std::fmod(position, size);
        }
        const auto index = static_cast<size_t>(position);
        // Blends the two neighbours: position 2.25 takes three quarters of sample 2 and one
        // quarter of sample 3. The last sample's neighbour is the first, which joins the ends of a
        // loop.
        const Sample before = samples[index], after = samples[index + 1 < samples.size() ? index + 1 : 0];
        const auto between = static_cast<float>(position - static_cast<double>(index));
        gain += std::clamp(target - gain, -fade, fade);
        out.left += gain * (before.left + (after.left - before.left) * between);
        out.right += gain * (before.right + (after.right - before.right) * between);
        position += settings.pitch * detune;
    }
    return true;
}

// The gap is measured by position in the recording, so a voice still waiting at 0 also blocks a
// second start. A gap of 0 refuses nothing.
bool Mixer::StartedJustNow(const Recording& recording) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) {
        return voice.recording.get() == &recording && voice.IsOneShot() && voice.position < recording.gap * sampleRate;
    });
}

void Mixer::MakeRoom(const Recording* recording, int limit) {
    const auto counts = [&](const Voice& voice) {
        return voice.IsOneShot() && (!recording || voice.recording.get() == recording);
    };
    // The limit is raised to at least 1 so that the search below finds a voice; with 0 and no
    // voices it would dereference the end. Stopping one is enough, because each start adds only
    // one and a stopping voice is no longer counted.
    if (std::ranges::count_if(voices, counts) >= std::max(limit, 1)) {
        std::ranges::find_if(voices, counts)->Stop();
    }
}

// The peak jumps up at once and decays slowly, while the gain eases towards threshold / peak: a
// steady peak of 0.72 against 0.36 halves the sound. The peak never falls below the threshold, so
// the gain never exceeds 1. SoftClip catches what gets through before the gain has dropped, and
// one gain for both channels keeps their balance.
Sample Mixer::Limit(Sample effect) {
    constexpr float threshold = knee * effectsCeiling;
    const float released = effectsPeak * (1 - limiterRelease);
    effectsPeak = std::max({std::abs(effect.left), std::abs(effect.right), released, threshold});
    effectsGain += (threshold / effectsPeak - effectsGain) * limiterAttack;
    return {SoftClip(effect.left * effectsGain, effectsCeiling), SoftClip(effect.right * effectsGain, effectsCeiling)};
}

} // namespace kelp
