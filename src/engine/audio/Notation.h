#pragma once

#include <string_view>
#include <vector>

namespace kelp {

/// One note or drum hit. Times are in beats.
struct Note {
    float start = 0;
    float length = 0;
    float frequency = 1; // hertz; 1 for a drum hit, whose tones carry their own pitch
};

/// A run of notes, read from text such as "C4+E4:2 - F#4 | x:4 |" (see docs/sound.md).
struct Phrase {
    std::vector<Note> notes;
    float beats = 0;

    /// `step` is the beats that a note of length 1 lasts. Throws std::invalid_argument for a word that is no note,
    /// and for a bar line that does not fall on a multiple of four beats.
    void Append(std::string_view text, float step);
};

} // namespace kelp
