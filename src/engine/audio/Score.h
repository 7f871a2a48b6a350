#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "engine/audio/Notation.h"
#include "engine/audio/Tone.h"

namespace kelp {

/// A line of notes on one of the instruments of data/settings/Instruments.json. Times are in beats.
struct Track {
    KELP_FIELDS(instrument, volume, pan, step, starts, repeat, notes)

    std::string instrument;
    float volume = 1;
    float pan = 0;
    float step = 1;               // how long a note of length 1 lasts
    std::vector<float> starts{0}; // the line is played from each of these
    int repeat = 1;               // times in a row, at each start
    std::vector<std::string> notes;

    // Worked out from the fields.
    std::vector<Tone> tones;
    std::vector<Note> played;

    void AfterRead(const DataReader& data);
};

/// Fading repeats of a whole sound, which swap sides each time.
struct Echo {
    KELP_FIELDS(delay, feedback, mix)

    float delay = 0.1f; // seconds
    float feedback = 0; // each repeat's level over that of the one before
    float mix = 0;      // the first repeat's level

    void AfterRead(const DataReader& data) const;
    /// Seconds until the repeats cannot be heard.
    float Tail() const;
    void ApplyTo(Samples& samples) const;
};

/// The contents of a file in data/sounds (see docs/sound.md): how to make a sound, and how it behaves in a crowd.
struct Score {
    KELP_FIELDS(volume, tempo, loopBeats, echo, tones, tracks, gap, voices, pitchSpread)

    float volume = 0.3f; // the finished sound's peak
    float tempo = 60;    // beats a minute
    float loopBeats = 0; // makes it a tune of this length, whose ending rings on into its beginning
    Echo echo;
    std::vector<Tone> tones;
    std::vector<Track> tracks;

    float gap = 0.04f;     // the least seconds between two starts
    int voices = 4;        // the most copies heard at once
    float pitchSpread = 0; // semitones either way by which each playing differs

    void AfterRead(const DataReader& data) const;
    bool IsTune() const { return loopBeats > 0; }
    /// In seconds.
    float Length() const;
    /// Safe on any thread. Gives up, with no samples, when asked to stop.
    Samples Synthesise(const std::stop_token& stop = {}) const;

private:
    float Seconds(float beats) const { return beats * 60 / tempo; }
    /// When the last echo has died away.
    float RingingLength() const;
    void AddTrack(const Track& track, Samples& out) const;
};

} // namespace kelp
