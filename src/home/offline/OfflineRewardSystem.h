#pragma once

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"
#include "engine/base/DateTime.h"

namespace kelp {

/// Pays coins and experience for the time the player was away. That time is measured by the backend's clock alone:
/// without a sign-in nothing is stamped and nothing is paid.
class OfflineRewardSystem : public KelpSystem {
public:
    void Init() override { OfflineTimeStr.Open("OfflineRewardSystem_OfflineTimeStr"); }

    void SetOfflineTime(DateTime time);
    /// Whole minutes; 0 without a stamp, negative when it lies ahead.
    int GetOfflinePassMinute() const;
    bool CanGetOfflineReward() const;
    /// There are a robot, a mine and a cart.
    static bool CheckOfflineRewardUnlock();

    int GetOfflineReward() const { return GetOfflineRewardByTime(PaidMinutes()); }
    /// Coins.
    static int GetOfflineRewardByTime(int offlineMinutes);
    int GetOfflineExp() const;

    /// Offers the reward, at most once in a run. `callBack` runs when it has been paid, or now if there is none.
    void ShowOfflineReward(Action callBack = {});

    PersistenceData<std::string> OfflineTimeStr; // the last moment at which the player was known to play

private:
    int PaidMinutes() const;

    bool hasCheckOfflineReward = false;
};

} // namespace kelp
