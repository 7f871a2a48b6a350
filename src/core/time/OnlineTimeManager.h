#pragma once

#include <optional>

#include "core/app/ComponentSingleton.h"
#include "core/app/Needs.h"
#include "engine/base/Clock.h"

namespace kelp {

/// What the online clock asks of the account and of the offline income.
struct OnlineClockNeeds {
    /// The backend's time at sign-in, since the epoch, once it has given one.
    Need<std::optional<TimeSpan>()> signInTime{"OnlineClockNeeds.signInTime"};
    /// Keeps the moment from which offline income counts.
    Need<void(DateTime)> keepOfflineTime{"OnlineClockNeeds.keepOfflineTime"};
};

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
    /// Raised as each whole second online is counted.
    static Event<>& OnSecondCounted();

private:
    void HandleAwake() override;
    void OnFrame() override;

    float _tick = 0;          // seconds towards the next whole one
    float _lastCheckTick = 0; // seconds towards the next save
    int onlineTime = 0;
};

} // namespace kelp
