#pragma once

#include <string_view>

#include "engine/audio/Tone.h"

namespace kelp {

enum class AudioType { Wav, OggVorbis };

/// A sound file's contents in the mixer's format. Throws std::runtime_error if they are not of that type.
Samples DecodeSoundFile(std::string_view bytes, AudioType type);

} // namespace kelp
