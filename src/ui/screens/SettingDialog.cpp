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

void SettingDialog::OnEnable() {
    const AudioManagerModel& audio = AudioManager::Instance().Model;
    _btnMusic->Reset(audio.IsBgmOpen());
    _btnSound->Reset(audio.IsSoundOpen());
    _btnVibrate->Reset(VibrationManager::Instance().IsOpen());
    WhileActive(_btnMusic->OnChange, [](bool isOn, auto) { AudioManager::Instance().Model.SetIsBgmOpen(isOn); });
    WhileActive(_btnSound->OnChange, [](bool isOn, auto) { AudioManager::Instance().Model.SetIsSoundOpen(isOn); });
    WhileActive(_btnVibrate->OnChange, [](bool isOn, auto) { VibrationManager::Instance().SetIsOpen(isOn); });
    WhileActive(_btnRestore->OnClick, IAPModule::RestoreTransactions);
    WhileActive(_btnPrivacyPolicy->OnClick,
                [] { Desktop::Current().OpenAddress(GameConfig::Instance().RULPrivacyPolicy); });
    if (useAnimation) StartRoutine(PlayEntrance());
    _btnRestore->Object().SetActive(false);
    _btnPrivacyPolicy->Object().SetActive(!GameConfig::Instance().RULPrivacyPolicy.empty());
}

Routine SettingDialog::PlayEntrance() {
    struct Entrance {
        Ref<Component> button;
        float waitBefore, growTime; // seconds
    };
    const Entrance entrances[] = {{_btnMusic, 0.15f, 0.05f},
                                  {_btnSound, 0.05f, 0.05f},
                                  {_btnVibrate, 0.05f, 0.05f},
                                  {_btnRestore, 0.05f, 0.3f},
                                  {_btnPrivacyPolicy, 0.1f, 0.3f}};
    for (const Entrance& entrance : entrances) entrance.button->GetTransform().SetLocalScale(Vec3(0));
    for (const Entrance& entrance : entrances) {
        co_yield Wait::Seconds(entrance.waitBefore);
        Tween::Scale(entrance.button->GetTransform(), 1, entrance.growTime);
    }
}

} // namespace kelp
