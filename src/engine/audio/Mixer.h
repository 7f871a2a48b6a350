#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <span>
#include <vector>

#include "engine/audio/Tone.h"
#include "engine/audio/Voice.h"

namespace kelp {

/// A sound's samples and its rules for playing in a crowd.
struct Recording {
    bool isMusic = false;
    float gap = 0;         // the least seconds between two starts
    int voices = 1;        // the most copies heard at once
    float pitchSpread = 0; // semitones either way by which each playing differs
    /// Written once by the thread that synthesises them, which then sets `ready`.
    Samples samples;
    std::atomic<bool> ready = false;
};

/// Adds up the playing sounds. The effects share a limiter that the music does not pass through, so a crowd of them
/// gets no louder than `effectsCeiling` and never pushes the music down. Every operation may be called from any
/// thread; one on a voice that has ended or was refused does nothing.
class Mixer {
public:
    static constexpr int maxEffects = 24;
    static constexpr float effectsCeiling = 0.45f;

    /// A one-shot effect is refused within its recording's gap. Past a voice limit the oldest one-shot gives way.
    /// A voice waits at its beginning until its recording is ready.
    void Start(VoiceId id, std::shared_ptr<const Recording> recording, VoiceSettings settings);
    void Adjust(VoiceId id, VoiceSettings settings);
    /// Fades it out quickly, since a cut would click.
    void Stop(VoiceId id);

    /// Overwrites `out` with the next stretch of sound, which stays within full scale.
    void Mix(std::span<Sample> out);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const Recording> recording;
        VoiceSettings settings;
        double position = 0; // samples
        float detune = 1;    // multiplies the pitch
        float gain = 0;      // follows the volume smoothly
        bool stopping = false;

        bool IsOneShot() const { return !stopping && !settings.loop && !recording->isMusic; }
        void Stop();
        /// Returns whether it goes on.
        bool AddTo(std::span<Sample> bus);
    };

    bool StartedJustNow(const Recording& recording) const;
    /// Stops the oldest one-shot if there are `limit` already: of one recording or, given null, of all.
    void MakeRoom(const Recording* recording, int limit);
    Sample Limit(Sample effect);

    std::mutex mutex;
    std::vector<Voice> voices; // oldest first
    std::minstd_rand random;   // not the run's, so that sound never changes the game
    Samples effects;
    float effectsPeak = 0;
    float effectsGain = 1;
};

} // namespace kelp
