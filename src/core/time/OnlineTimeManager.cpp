#include "core/time/OnlineTimeManager.h"

#include "engine/scene/SceneObject.h"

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
    }
    _lastCheckTick += Time::Delta();
    if (_lastCheckTick >= SaveInterval) {
        _lastCheckTick = 0;
        SetOfflineTime();
    }
}

DateTime OnlineTimeManager::GetNowRealTime() const {
    return Clock::Now().AddSeconds(onlineTime);
}

void OnlineTimeManager::SetOfflineTime() const {}

bool OnlineTimeManager::CanUseServerTime() const {
    return false;
}

} // namespace kelp
