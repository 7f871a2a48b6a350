#pragma once

#include "core/pools/PoolAbstractObject.h"
#include "engine/audio/Sound.h"

namespace kelp {

class SoundSource;

/// The pooled player of one one-shot sound.
class SoundPoint : public PoolAbstractObject {
public:
    KELP_FIELDS(_source)

    /// Borrows a sound point for `duration` seconds of game time.
    static void PlayClip(float duration, const Sound& clip);

private:
    Ref<SoundSource> _source;
};

} // namespace kelp
