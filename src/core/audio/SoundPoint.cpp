/*
 * Plays a one-shot sound through a SoundPoint created for the given duration; when Create gives
 * none, the sound is skipped.
 */
#include "core/audio/SoundPoint.h"

#include "engine/audio/SoundSource.h"

namespace kelp {

KELP_COMPONENT(SoundPoint);

void SoundPoint::PlayClip(float duration, const Sound& clip) {
    SoundPoint* point = Create<SoundPoint>(duration);
    if (!point) return;
    point->_source->SetClip(clip);
    point->_source->Play();
}

} // namespace kelp
