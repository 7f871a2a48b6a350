/*
 * Wires the settings switches to the audio and vibration managers and plays the buttons' entrance.
 * Each enable shows the saved states, binds the handlers, starts the entrance and then sets
 * whether the restore and privacy buttons show. BindSwitches and PopIn get their widgets as
 * arguments, so they are not tied to this dialog.
 */
#include "ui/screens/SettingDialog.h"

#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/config/GameConfig.h"
#include "core/purchases/IAPModule.h"
#include "engine/canvas/Button.h"
#include "engine/device/Desktop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "ui/toggles/ToggleButton.h"

namespace kelp {

KELP_COMPONENT(SettingDialog);

void SettingControls::BindSwitches(Component& screen, ToggleButton& music, ToggleButton& sound, ToggleButton& vibrate) {
    const AudioManagerModel& audio = AudioManager::Instance().Model;
    // Set before the handlers are attached, so that showing a state does not count as a change.
    music.Reset(audio.IsBgmOpen());
    sound.Reset(audio.IsSoundOpen());
    vibrate.Reset(VibrationManager::Instance().IsOpen());
    screen.WhileActive(music.OnChange, [](bool isOn, auto) { AudioManager::Instance().Model.SetIsBgmOpen(isOn); });
    screen.WhileActive(sound.OnChange, [](bool isOn, auto) { AudioManager::Instance().Model.SetIsSoundOpen(isOn); });
    screen.WhileActive(vibrate.OnChange, [](bool isOn, auto) { VibrationManager::Instance().SetIsOpen(isOn); });
}

// The list is taken by value, as the routine goes on after the caller's list is gone.
Routine SettingControls::PopIn(std::vector<Entrance> entrances) {
    // All shrink first, or the later buttons would stand at full size until their turn.
    for (const Entrance& entrance : entrances) entrance.button->GetTransform().SetLocalScale(Vec3(0));
    for (const Entrance& entrance : entrances) {
        co_yield Wait::Seconds(entrance.waitBefore);
        Tween::Scale(entrance.button->GetTransform(), 1, entrance.growTime);
    }
}

void SettingDialog::OnEnable() {
    SettingControls::BindSwitches(*this, *_btnMusic, *_btnSound, *_btnVibrate);
    WhileActive(_btnRestore->OnClick, IAPModule::RestoreTransactions);
    WhileActive(_btnPrivacyPolicy->OnClick,
                [] { Desktop::Current().OpenAddress(GameConfig::Instance().RULPrivacyPolicy); });
    if (useAnimation) PlayEntrance();
    _btnRestore->Object().SetActive(false);
    _btnPrivacyPolicy->Object().SetActive(!GameConfig::Instance().RULPrivacyPolicy.empty());
}

void SettingDialog::PlayEntrance() {
    // The waits add up, but growing is not waited for: the buttons start at 0.15, 0.2, 0.25, 0.3
    // and 0.4 seconds, the last while the fourth is still growing.
    StartRoutine(SettingControls::PopIn({{_btnMusic, 0.15f, 0.05f},
                                         {_btnSound, 0.05f, 0.05f},
                                         {_btnVibrate, 0.05f, 0.05f},
                                         {_btnRestore, 0.05f, 0.3f},
                                         {_btnPrivacyPolicy, 0.1f, 0.3f}}));
}

} // namespace kelp
