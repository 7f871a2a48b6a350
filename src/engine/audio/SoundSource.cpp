/*
 * Plays a clip through the speaker but follows its progress by the clock. The position is a mark
 * plus the real time since then multiplied by the pitch, so pausing or changing a setting first
 * moves the mark to the present, then sends the new settings to the voice. Distance from the run's
 * listener is folded into the volume.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Speaker.h"
#include "engine/scene/Transform.h"

namespace kelp {

KELP_COMPONENT(SoundSource);
KELP_COMPONENT(SoundListener);

namespace {

struct Hearing {
    Ref<SoundListener> listener;
};

} // namespace

// The position is read before the assignment, as it depends on the old pitch and pause state.
// Wrapping it means that ending the loop 7 seconds into a 3-second clip leaves it at second 1,
// still playing. A clip that has run out is stopped, so turning on the loop does not revive it.
template <class T>
void SoundSource::Change(T& setting, T value) {
    markedPosition = Position();
    markedAt = Time::RealNow();
    if (loop && clip)
        markedPosition = std::fmod(markedPosition, clip.Length());
    else if (markedPosition >= clip.Length())
        Stop();
    setting = value;
    if (voice) Speaker::Current().Adjust(voice, Settings());
}

void SoundSource::Play() {
    if (!IsActive()) return;
    if (paused) return Change(paused, false);
    Stop();
    markedPosition = 0;
    markedAt = Time::RealNow();
    voice = Speaker::Current().Start(clip, Settings());
}

void SoundSource::Pause() {
    if (IsPlaying()) Change(paused, true);
}

void SoundSource::Stop() {
    if (voice) Speaker::Current().Stop(voice);
    voice = 0;
    paused = false;
}

bool SoundSource::IsPlaying() const {
    return voice && !paused && (loop || Position() < clip.Length());
}

void SoundSource::PlayOneShot(const Sound& sound, float volumeScale) {
    // The voice id is not kept, so Stop and later changes of settings do not reach this sound.
    if (IsActive()) Speaker::Current().Start(sound, {.volume = HeardVolume() * volumeScale, .pitch = Settings().pitch});
}

void SoundSource::SetClip(Sound sound) {
    Stop();
    clip = std::move(sound);
}

void SoundSource::SetLoop(bool loops) {
    Change(loop, loops);
}

void SoundSource::SetVolume(float newVolume) {
    Change(volume, newVolume);
}

void SoundSource::SetPitch(float newPitch) {
    Change(pitch, newPitch);
}

void SoundSource::SetMuted(bool muted) {
    Change(mute, muted);
}

float SoundSource::HeardVolume() const {
    if (mute) return 0;
    const Ref<SoundListener>& listener = PerRun<Hearing>().listener;
    if (range <= 0 || !listener || !listener->IsActive()) return volume;
    const float distance = glm::distance(GetTransform().Position(), listener->GetTransform().Position());
    // With a range of 10, a distance of 4 leaves 0.6 of the volume; beyond 10 it stays at 0.
    return volume * std::max(1 - distance / range, 0.0f);
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnLateFrame() {
    if (range > 0 && IsPlaying()) Speaker::Current().Adjust(voice, Settings());
}

double SoundSource::Position() const {
    // This uses the pitch from Settings, which is held at 0 or above, so a negative pitch halts
    // the position instead of reversing it.
    return paused ? markedPosition : markedPosition + (Time::RealNow() - markedAt) * Settings().pitch;
}

VoiceSettings SoundSource::Settings() const {
    return {.volume = HeardVolume(), .pitch = std::max(pitch, 0.0f), .loop = loop, .paused = paused};
}

void SoundListener::OnEnable() {
    PerRun<Hearing>().listener = this;
}

} // namespace kelp
