#pragma once

#include "engine/audio/Sound.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Plays one sound at a time, while it is active: disabling it stops the sound. Its progress follows the run's real
/// time (not the time scale, and never the device), so it behaves the same when nothing is heard.
class SoundSource : public Component {
public:
    KELP_FIELDS(clip, loop, volume, pitch, mute, playOnEnable, range)

    /// Plays the clip from its beginning, or goes on after Pause. Does nothing while inactive or without a clip.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    /// Plays a sound to its end beside the clip, whatever becomes of this source.
    void PlayOneShot(const Sound& sound, float volumeScale = 1);

    const Sound& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(Sound sound);
    bool Loops() const { return loop; }
    void SetLoop(bool loops);
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    float Pitch() const { return pitch; }
    /// A multiple of the speed.
    void SetPitch(float newPitch);
    bool IsMuted() const { return mute; }
    void SetMuted(bool muted);
    /// The volume after muting and the distance from the listener.
    float HeardVolume() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateFrame() override;

    /// Seconds into the clip, counting on past its end.
    double Position() const;
    /// Changes a setting without disturbing the position, and tells the speaker.
    template <class T>
    void Change(T& setting, T value);
    VoiceSettings Settings() const;

    Sound clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool playOnEnable = false;
    float range = 0; // the distance from the listener at which it has faded to nothing; 0 is heard everywhere

    VoiceId voice = 0;
    bool paused = false;
    double markedPosition = 0; // at the real time markedAt
    double markedAt = 0;
};

/// The point from which sources with a range are heard: the one enabled last. With none they do not fade.
class SoundListener : public Component {
private:
    void OnEnable() override;
};

} // namespace kelp
