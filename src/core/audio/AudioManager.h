#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/audio/Sound.h"

namespace kelp {

class SoundSource;

/// The player's saved music and sound switches.
class AudioManagerModel {
public:
    AudioManagerModel();

    bool IsBgmOpen() const { return _isBGMOpen; }
    void SetIsBgmOpen(bool isOpen);
    bool IsSoundOpen() const { return _isSoundOpen; }
    /// Sounds that are already playing go on.
    void SetIsSoundOpen(bool isOpen);

    Event<bool> OnBGMSwtich;

private:
    bool _isSoundOpen;
    bool _isBGMOpen;
};

/// Plays the music, one looped sound and any number of one-shot sounds, as far as the switches allow.
class AudioManager : public ComponentSingleton<AudioManager> {
public:
    KELP_FIELDS(_bgmSource, _loopSoundSource)

    /// Does nothing when this is the current music already, even if it is stopped.
    void PlayBGM(const Sound& clip, float volume);
    void StopBGM();
    void ContinueBGM();
    /// Stops the music and forgets it.
    void CloseBGM();

    /// The sound is cut off after `duration` seconds of game time.
    void PlaySoundEffect(const Sound& clip, float duration);
    void PlayLoopSound(const Sound& clip);
    void StopLoopSound();

    void OnBGMSwtich(bool isBGMOpen);

    AudioManagerModel Model;

private:
    void OnEnable() override;

    Ref<SoundSource> _bgmSource;
    Ref<SoundSource> _loopSoundSource;
};

/// Starts its scene's music each time it becomes active.
class SceneBGM : public Component {
public:
    KELP_FIELDS(_bgmClip)

private:
    void OnEnable() override;

    Sound _bgmClip;
};

} // namespace kelp
