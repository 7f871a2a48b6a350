#include "core/time/OnlineTimeManager.h"

#include "core/app/App.h"
#include "engine/scene/SceneObject.h"
#include "home/offline/OfflineRewardSystem.h"
#include "services/account/LocalUserData.h"
#include "services/ads/ADSystem.h"

namespace kelp {
namespace {

constexpr float SaveInterval = 60; // seconds

} // namespace

KELP_COMPONENT(OnlineTimeManager);

void OnlineTimeManager::HandleAwake() {
    Object().KeepAcrossScenes();
}

void OnlineTimeManager::OnFrame() {
    _tick += Time::Delta();
    if (_tick >= 1) {
        _tick = 0;
        ++onlineTime;
        GetSystem<ADSystem>().CheckAndUnlockAutoAD();
    }
    _lastCheckTick += Time::Delta();
    if (_lastCheckTick >= SaveInterval) {
        _lastCheckTick = 0;
        SetOfflineTime();
    }
}

TimeSpan OnlineTimeManager::GetNowRealSinceEpoch() const {
    // Without the backend's time the device's clock is all there is; it has counted the seconds online already.
    // The seconds go onto the instant, not onto the local reading, which summer time may have moved since.
    const Models::User& user = App::Instance().LocalUser->User;
    return user.HasLoginTime() ? user.GetLoginSinceEpoch() + TimeSpan::FromSeconds(onlineTime) : Clock::SinceEpoch();
}

void OnlineTimeManager::SetOfflineTime() const {
    GetSystem<OfflineRewardSystem>().SetOfflineTime(GetNowRealTime());
}

bool OnlineTimeManager::CanUseServerTime() const {
    return App::Instance().LocalUser->User.HasLoginTime();
}

} // namespace kelp
