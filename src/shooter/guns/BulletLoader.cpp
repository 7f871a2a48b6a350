/*
 * Runs a reload clock that StartLoading sets going and OnUpdate advances, filling the host's
 * magazine in one go at the end.
 */
#include "shooter/guns/BulletLoader.h"

#include "shooter/stage/Constant.h"
#include "shooter/values/Entity.h"

namespace kelp {

KELP_COMPONENT(BulletLoader);

void BulletLoader::Initialize(Entity& h) {
    host = h;
    milsecondTimeFlow = 0;
    isLoading = false;
}

void BulletLoader::StartLoading() {
    Log::Info("Start loading bullet!");
    milsecondTimeFlow = 0;
    loadRate.SetValue(0);
    isLoading = true;
}

void BulletLoader::OnUpdate(float delta) {
    if (!isLoading) return;
    // The speed is read at each step, so a change takes effect in the middle of a reload.
    milsecondTimeFlow += static_cast<float>(host->bulletReloadSpeedConfig.Value()) * delta;
    if (milsecondTimeFlow >= Constant::TimeScale) {
        Log::Info("Bullet loading down!");
        milsecondTimeFlow = 0;
        host->bulletCapacityConfig.SetFull();
        isLoading = false;
    }
    // On the step that completes the reload the clock is already zero, so the rate drops to 0 and
    // 1 is not published.
    loadRate.SetValue(milsecondTimeFlow / Constant::TimeScale);
}

} // namespace kelp
