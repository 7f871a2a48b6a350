/*
 * Turns a line of text into timed notes appended to a phrase. Words are separated by blanks; each
 * is a bar line or a chord with an optional length, and the phrase's running count of beats places
 * it. That count carries over between calls, so one text continues where the last ended. Malformed
 * text throws std::invalid_argument quoting the offending part.
 */
#include "engine/audio/Notation.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/audio/Tone.h"

namespace kelp {
namespace {

constexpr float beatsPerBar = 4;
constexpr float barTolerance = 0.001f; // beats
constexpr float concertPitch = 440;    // A4
/// Each letter stands at its distance in semitones from C.
constexpr std::string_view letters = "C D EF G A B";

[[noreturn]] void Reject(std::string_view word, std::string_view problem) {
    throw std::invalid_argument("\"" + std::string(word) + "\" " + std::string(problem));
}

float FrequencyOf(std::string_view name) {
    if (name == "x") return 1;
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The size is tested first, so an empty name is rejected before its first character is read.
    if ((name.size() != 2 && !altered) || letters.find(name[0]) == letters.npos || name.back() < '0' ||
        name.back() > '8') {
        Reject(name, "is not a note");
    }
    // C5 is 0 - 9 + 12 = 3 semitones above A4, about 523 Hz; Bb3 is 11 - 9 - 12 - 1 = -11, about
    // 233 Hz.
    int fromA4 = static_cast<int>(letters.find(name[0])) - static_cast<int>(letters.find('A'));
    fromA4 += 12 * (name.back() - '4');
    if (altered) fromA4 += name[1] == '#' ? 1 : -1;
    return concertPitch * SemitoneRatio(static_cast<float>(fromA4));
}

float StepsOf(std::string_view word) {
    const size_t colon = word.find(':');
    if (colon == word.npos) return 1;
    float steps = 0;
    const char* end = word.data() + word.size();
    // The number must reach the end of the word, so "C4:2x" is rejected. After "C4:" nothing is
    // parsed and steps keeps its 0, which the last test catches.
    if (std::from_chars(word.data() + colon + 1, end, steps).ptr != end || !std::isfinite(steps) || steps <= 0) {
        Reject(word, "has no length after its colon");
    }
    return steps;
}

} // namespace

void Phrase::Append(std::string_view text, float step) {
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") {
            // The remainder is taken to the nearest bar, so a count slightly under or over a full
            // one, from rounding of the lengths, still passes.
            if (std::abs(std::remainder(beats, beatsPerBar)) > barTolerance) Reject(text, "has a bar that is not full");
            continue;
        }
        // With a step of 0.5, "C4+E4:2" adds two notes that start together and last 1 beat. A "-"
        // adds no note but still takes up its length.
        const float length = StepsOf(word) * step;
        std::istringstream chord(word.substr(0, word.find(':')));
        for (std::string name; std::getline(chord, name, '+');) {
            if (name != "-") notes.push_back({beats, length, FrequencyOf(name)});
        }
        beats += length;
    }
}

} // namespace kelp
