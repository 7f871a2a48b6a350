#pragma once

#include <map>

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"
#include "engine/base/DateTime.h"
#include "meta/checkin/CheckInConfig.h"

namespace kelp {

/// The daily check-in: a cycle of seven rewards that only claiming moves on, and a track of chests that open with the
/// number of days checked in. Coming home on a new day is the check-in.
class CheckInSystem : public KelpSystem {
public:
    void Init() override;

    /// From the end of the tutorial levels.
    static bool CanShowCheckIn();
    bool CanCheckIn() const;
    /// The local time from which the next day's check-in counts.
    DateTime NextCheckInTime() const;
    /// Counts today and opens the screen, if today is not counted yet.
    void ShowCheckDialog();

    CheckInItemStatus GetItemStatusInDay7(int day) const;
    const CheckInData& GetNowDay7Data() const;
    std::vector<RewardData> GetRewardDatasInDay7(int day) const { return GetNowDay7Data().RewardsOf(day); }
    /// The screen offers it only for the unlocked day.
    void HandleCheckInDay7(int day);

    CheckInItemStatus GetItemStatusInDay30(int day) const;
    /// Empty for a day without a chest.
    static std::vector<RewardData> GetDay30Reward(int day);
    /// The fill of the track's bar, from 0 to 1.
    float GetDay30Progress() const;
    /// The screen offers it only for an unlocked chest.
    void HandleClaimDay30Reward(int day);

    static void ClaimReward(const RewardData& reward, bool isDouble);

    PersistenceData<int> Day7Progress{"CheckInSystem_Day7Progress", 0};               // the cycle's day offered today
    PersistenceData<int> Day7ClaimedProgress{"CheckInSystem_Day7ClaimedProgress", 0}; // in this cycle
    PersistenceData<int> Day30Progress{"CheckInSystem_Day30Progress", 0};             // days checked in, ever
    std::map<int, PersistenceData<int>> Day30OpenChestDatas;                          // by day; 1 once opened
    PersistenceData<std::string> LastCheckInDate;
    PersistenceData<int> Day7CheckRoundSum{"CheckInSystem_Day7CheckRoundSum", 0}; // cycles begun after the first
    PersistenceData<int> CheckInSum{"CheckInSystem_CheckInSum", 0};               // cycle rewards claimed, ever
    /// A chest was opened.
    Event<> day30ChestClaimAction;
};

} // namespace kelp
