/*
 * Turns the minutes between a saved stamp and now into coins and experience, and offers them in a
 * dialog. ShowOfflineReward is the way in: it asks CanGetOfflineReward, works out both amounts
 * before the dialog opens, and leaves the rest to Claim, which the dialog's answer starts. Both
 * amounts rest on PaidMinutes, which holds the measured time within the configured limits.
 */
#include "home/offline/OfflineRewardSystem.h"

#include "core/goods/PendingCredit.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/save/SavedText.h"
#include "core/time/OnlineTimeManager.h"
#include "engine/base/Log.h"
#include "home/display/BuildMainUIPanel.h"
#include "home/level/PlayerLevelSystem.h"
#include "home/offline/OfflineRewardConfig.h"
#include "home/offline/OfflineRewardDialog.h"
#include "home/records/BuildingSystem.h"
#include "home/robots/RobotSystem.h"
#include "meta/tasks/TaskSystem.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

namespace {

constexpr int BaseExpPerMinute = 50; // and one more for each player level

int AddUnitsOf(BuildingType type) {
    return OfflineRewardConfig::Instance().GetOfflineBuildingLevelAdd(
        type, GetSystem<BuildingSystem>().GetBuildingLevel(type));
}

void Claim(int coins, int exp, Action callBack) {
    OnlineTimeManager::Instance().SetOfflineTime();
    const Action pay = PendingCredit::Owe([coins, exp] {
        RewardClaimHandle::ClaimReward({GoodIDs::Money, coins}, GetRewardWay::OfflineReward, false, true);
        RewardClaimHandle::ClaimReward({GoodIDs::PlayerExp, exp}, GetRewardWay::OfflineReward, false, false);
    });
    BuildMainUIPanel& display = BuildMainUIPanel::Instance();
    // IfAlive ties only the caller's continuation to the panel; the payment stands outside it. The
    // payment also comes first, so callBack runs after the goods were claimed.
    display.ShowGetCoinRewardAnim([pay, goOn = Action(IfAlive(display, [callBack] { Invoke(callBack); }))] {
        pay();
        goOn();
    });
    GetSystem<TaskSystem>().AddGetOfflineRewardCount();
}

} // namespace

void OfflineRewardSystem::SetOfflineTime(DateTime time) {
    // Without server time the earlier stamp stays as it was.
    if (OnlineTimeManager::Instance().CanUseServerTime()) OfflineTimeStr.SetValue(time.ToString());
}

int OfflineRewardSystem::GetOfflinePassMinute() const {
    const std::optional<DateTime> stamp = SavedText::ReadDate(OfflineTimeStr);
    if (!stamp) return 0;
    const double passed = (OnlineTimeManager::Instance().GetNowRealTime() - *stamp).TotalMinutes();
    // The cast drops the fraction towards zero, so 7.9 minutes count as 7.
    const int minutes = SaturateToInt(static_cast<std::int64_t>(passed));
    Log::Info("GetOfflinePassMinute:{0}", minutes);
    return minutes;
}

bool OfflineRewardSystem::CanGetOfflineReward() const {
    // The limit itself does not qualify: with a minimum of 10, ten minutes earn no offer and
    // eleven do.
    return OnlineTimeManager::Instance().CanUseServerTime() &&
           GetOfflinePassMinute() > OfflineRewardConfig::Instance().offlineMinuteMin && CheckOfflineRewardUnlock();
}

bool OfflineRewardSystem::CheckOfflineRewardUnlock() {
    const BuildingSystem& buildings = GetSystem<BuildingSystem>();
    return GetSystem<RobotSystem>().UnlockRobotCount.Value() > 0 && buildings.IsBuilt(BuildingType::KuangJing) &&
           buildings.IsBuilt(BuildingType::TaiChe);
}

int OfflineRewardSystem::PaidMinutes() const {
    const OfflineRewardConfig& config = OfflineRewardConfig::Instance();
    // With limits of 10 and 120, 5 minutes are paid as 10 and 300 as 120.
    return std::min(std::max(GetOfflinePassMinute(), config.offlineMinuteMin), config.offlineMinuteMax);
}

int OfflineRewardSystem::GetOfflineRewardByTime(int offlineMinutes) {
    RobotSystem& robots = GetSystem<RobotSystem>();
    const int robotCount = robots.UnlockRobotCount.Value();
    if (robotCount <= 0) return 0;
    // Worked in float and saturated at the end, so a large product cannot overflow an int on the
    // way. At 0.5 a minute, 60 minutes give 30; 3 robots of level 2 make that 150, and building
    // units of 4 and 6 make it 1500.
    float coins = OfflineRewardConfig::Instance().offlineRewardPer * static_cast<float>(offlineMinutes);
    coins *= static_cast<float>(robotCount + robots.GetRobotLevel());
    coins *= static_cast<float>(AddUnitsOf(BuildingType::KuangJing) + AddUnitsOf(BuildingType::TaiChe));
    return SaturateToInt(static_cast<std::int64_t>(coins));
}

int OfflineRewardSystem::GetOfflineExp() const {
    return PaidMinutes() * (GetSystem<PlayerLevelSystem>().PlayerLevel.Value() + BaseExpPerMinute);
}

void OfflineRewardSystem::ShowOfflineReward(Action callBack) {
    // The flag is set only once the checks pass, so a refused call leaves a later one in the same
    // run free to try again.
    if (hasCheckOfflineReward || !CanGetOfflineReward()) return Invoke(callBack);
    hasCheckOfflineReward = true;
    const int reward = GetOfflineReward();
    const int exp = GetOfflineExp();
    Log::Info("CheckOfflineReward:{0}", reward);
    // Without coins the experience is not offered either.
    if (reward <= 0) return Invoke(callBack);
    GetDialog<OfflineRewardDialog>().Show(reward, exp, [reward, exp, callBack](bool isDouble) {
        // The bonus applies to coins alone. With an AdBonus of 1, 500 coins become 1000 and exp
        // stays the same.
        const int withBonus = static_cast<int>(static_cast<float>(reward) * (1 + OfflineRewardDialog::AdBonus));
        Claim(isDouble ? withBonus : reward, exp, callBack);
    });
}

} // namespace kelp
