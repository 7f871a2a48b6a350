#pragma once

#include <cstdint>

namespace kelp {

/// Names one playing of a sound. 0 names none.
using VoiceId = std::uint64_t;

/// How a voice is played.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1; // a multiple of the speed
    bool loop = false;
    bool paused = false;
};

} // namespace kelp
