#include "core/time/OnlineTimeManager.h"

#include "engine/base/RunState.h"
#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

constexpr float SaveInterval = 60; // seconds

struct OnlineClockEvents {
    Event<> secondCounted;
};

OnlineClockNeeds& Links() {
    return Needs<OnlineClockNeeds>();
}

} // namespace

KELP_NEEDS(OnlineClockNeeds);

KELP_COMPONENT(OnlineTimeManager);

void OnlineTimeManager::HandleAwake() {
    Object().KeepAcrossScenes();
}

void OnlineTimeManager::OnFrame() {
    _tick += Time::Delta();
    if (_tick >= 1) {
        _tick = 0;
        ++onlineTime;
        OnSecondCounted().Raise();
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
    const std::optional<TimeSpan> signIn = Links().signInTime();
    return signIn ? *signIn + TimeSpan::FromSeconds(onlineTime) : Clock::SinceEpoch();
}

void OnlineTimeManager::SetOfflineTime() const {
    Links().keepOfflineTime(GetNowRealTime());
}

bool OnlineTimeManager::CanUseServerTime() const {
    return Links().signInTime().has_value();
}

Event<>& OnlineTimeManager::OnSecondCounted() {
    return PerRun<OnlineClockEvents>().secondCounted;
}

} // namespace kelp
