/*
 * Plays music and a looped sound on two sources of their own, and hands one-shot sounds to
 * SoundPoint. The model holds the switches: a change of the music switch is saved and then raised
 * as an event, which enables or disables the music source. The sound switch raises nothing, since
 * it is read whenever a sound is requested.
 */
#include "core/audio/AudioManager.h"

#include "core/analytics/StaticModule.h"
#include "core/audio/SoundPoint.h"
#include "core/save/PlayerDataStorage.h"
#include "engine/audio/SoundSource.h"

namespace kelp {

KELP_COMPONENT(AudioManager);
KELP_COMPONENT(SceneBGM);

namespace {

void PlayLooped(SoundSource& source, const Sound& clip) {
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
}

} // namespace

AudioManagerModel::AudioManagerModel()
    : _isSoundOpen(PlayerDataStorage::GetSoundOpen()), _isBGMOpen(PlayerDataStorage::GetBGMOpen()) {}

void AudioManagerModel::SetIsBgmOpen(bool isOpen) {
    // An unchanged value ends here, so it is not reported, saved or raised again.
    if (isOpen == _isBGMOpen) return;
    _isBGMOpen = isOpen;
    if (!isOpen) StaticModule::SwitchMusicOff();
    PlayerDataStorage::SetBGMOpen(isOpen);
    OnBGMSwtich.Raise(isOpen);
}

void AudioManagerModel::SetIsSoundOpen(bool isOpen) {
    if (isOpen == _isSoundOpen) return;
    _isSoundOpen = isOpen;
    if (!isOpen) StaticModule::SwitchSoundOff();
    PlayerDataStorage::SetSoundOpen(isOpen);
}

void AudioManager::OnEnable() {
    WhileActive(Model.OnBGMSwtich, [this](bool isOpen) { OnBGMSwtich(isOpen); });
    // The event tells of changes alone, so the present state has to be applied once by hand.
    OnBGMSwtich(Model.IsBgmOpen());
}

void AudioManager::PlayBGM(const Sound& clip, float volume) {
    // Keeps a track running when the next scene asks for the same one; the volume of such a call
    // is ignored.
    if (!clip || clip == _bgmSource->Clip()) return;
    PlayLooped(*_bgmSource, clip);
    _bgmSource->SetVolume(volume);
    OnBGMSwtich(Model.IsBgmOpen());
}

void AudioManager::StopBGM() {
    _bgmSource->Stop();
}

void AudioManager::ContinueBGM() {
    _bgmSource->Play();
}

void AudioManager::CloseBGM() {
    // With the clip gone, PlayBGM no longer takes the same track for the current one and can start
    // it again.
    _bgmSource->SetClip({});
}

void AudioManager::PlaySoundEffect(const Sound& clip, float duration) {
    if (clip && Model.IsSoundOpen()) SoundPoint::PlayClip(duration, clip);
}

void AudioManager::PlayLoopSound(const Sound& clip) {
    if (clip && Model.IsSoundOpen()) PlayLooped(*_loopSoundSource, clip);
}

void AudioManager::StopLoopSound() {
    _loopSoundSource->Stop();
}

void AudioManager::OnBGMSwtich(bool isBGMOpen) {
    // Disabling leaves the clip in place, so PlayBGM still recognises the current track while
    // music is off.
    _bgmSource->SetEnabled(isBGMOpen);
}

void SceneBGM::OnEnable() {
    // Tested first because Instance would make a temporary manager, or throw while the game quits.
    if (AudioManager::IsInited()) AudioManager::Instance().PlayBGM(_bgmClip, 1);
}

} // namespace kelp
