/*
 * Sends haptic pulses behind two separate switches. The manager's isOpen is loaded from the
 * player's saved data on awake and written back by SetIsOpen, while the controller checks its own
 * vibrate field and ignores the manager's. Both pulse through the same Haptics::Current(), which
 * the controller initialises when it wakes and releases when it is destroyed.
 */
#include "core/audio/VibrationManager.h"

#include "core/analytics/StaticModule.h"
#include "core/config/VDebug.h"
#include "core/save/PlayerDataStorage.h"
#include "standins/Haptics.h"

namespace kelp {

KELP_COMPONENT(VibrationManager);
KELP_COMPONENT(VibrationController);

void VibrationManager::HandleAwake() {
    isOpen = PlayerDataStorage::GetVibrationOpen();
    VDebug::Log(Format("VibrationManager is open {0}", isOpen));
}

void VibrationManager::SetIsOpen(bool open) {
    isOpen = open;
    PlayerDataStorage::SetVibrationOpen(open);
    // StaticModule hears only of switching off; the call repeats if the switch was off already.
    if (!open) StaticModule::SwitchVibrateOff();
}

void VibrationManager::LightImpact() const {
    Impact(HapticImpact::Light);
}

void VibrationManager::MediumImpact() const {
    Impact(HapticImpact::Medium);
}

void VibrationManager::HeavyImpact() const {
    Impact(HapticImpact::Heavy);
}

void VibrationManager::Impact(HapticImpact impact) const {
    if (isOpen) Haptics::Current().Impact(impact);
}

Ref<VibrationController> VibrationController::instance() {
    return PerRun<Ref<VibrationController>>();
}

void VibrationController::Impact() const {
    if (vibrate) Haptics::Current().Impact(HapticImpact::Light);
}

void VibrationController::OnWake() {
    PerRun<Ref<VibrationController>>() = this;
    Haptics::Current().Initialize();
}

void VibrationController::OnDestroy() {
    Haptics::Current().Release();
}

} // namespace kelp
