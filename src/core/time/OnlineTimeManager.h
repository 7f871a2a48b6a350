#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

/// Counts the seconds played since launch. With the sign-in time they make a clock that the player cannot set.
class OnlineTimeManager : public ComponentSingleton<OnlineTimeManager> {
public:
    /// Whole seconds of game time.
    int OnlineTime() const { return onlineTime; }
    /// The backend's sign-in time plus OnlineTime; the device's time until the backend has given one.
    DateTime GetNowRealTime() const { return DateTime::LocalFromUnix(GetNowRealSinceEpoch()); }
    /// The same instant, as time since the epoch.
    TimeSpan GetNowRealSinceEpoch() const;
    /// Saves the present as the moment from which offline income counts. Runs by itself every minute.
    void SetOfflineTime() const;
    bool CanUseServerTime() const;

private:
    void HandleAwake() override;
    void OnFrame() override;

    float _tick = 0;          // seconds towards the next whole one
    float _lastCheckTick = 0; // seconds towards the next save
    int onlineTime = 0;
};

} // namespace kelp
