/*
 * Works out each task's status from the progress of other systems, and pays a task once. The
 * status is not stored: GetTaskStatus tests the claimed list, then the opening condition, then the
 * finish conditions. Building, fight and research conditions are put to TaskSystem as ordinary
 * tasks, while talents, equipment, picked goods and shop chests compare a count with the target.
 * The IDs of claimed tasks are kept in memory and as saved text, which Init must read before a
 * status is asked for.
 */
#include "meta/newplayer/NewPlayerTaskSystem.h"

#include "core/analytics/StaticModule.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/save/SavedText.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/talents/TalentSystem.h"
#include "home/actor/BuildActorSystem.h"
#include "meta/shop/ShopSystem.h"
#include "meta/tasks/TaskSystem.h"

namespace kelp {

KELP_TABLE(NewPlayerTaskConfig);

namespace {

using Target = NewPlayerTaskTargetType;
using ValueType = NewPlayerTaskValueType;

struct Progress {
    int nowValue = 0;
    bool holds = false;
};

/// The ordinary task about the same thing. It leads to the same place; and for a building, a level or a research
/// step, which are not counted by period, it has the same progress.
std::optional<TaskData> AsOrdinaryTask(const NewPlayerTaskCondition& condition) {
    using enum TaskFinishConditionType;
    const auto task = [&condition](TaskFinishConditionType type) {
        TaskData ordinary;
        ordinary.conditionData = {type, condition.id, condition.value};
        return ordinary;
    };
    switch (condition.targetType) {
        case Target::Building: return task(Building);
        // Any value type but FightFinish is asked about as a win; MilestoneProgress decides
        // whether it may hold at all.
        case Target::Fight: return task(condition.valueType == ValueType::FightFinish ? FightEnd : FightWin);
        case Target::Tech: return task(Tech);
        case Target::TalentLevelUp: return task(TalentLevelUp);
        case Target::EquipLevelUp: return task(EquipLevelUp);
        case Target::BuyShopChest: return task(ShopOpenChest);
        // Goods and earlier tasks have no ordinary counterpart, so HandleGoTo does nothing for
        // them.
        default: return std::nullopt;
    }
}

/// For a building, a level or a research step; nothing else ever holds.
Progress MilestoneProgress(const NewPlayerTaskCondition& condition) {
    const bool isFight = condition.targetType == Target::Fight;
    if (!isFight && condition.targetType != Target::Building && condition.targetType != Target::Tech) return {};
    // AsOrdinaryTask has an answer for each of the three types left here, so the optional holds a
    // value.
    const TaskData task = *AsOrdinaryTask(condition);
    TaskSystem& tasks = GetSystem<TaskSystem>();
    Progress progress;
    int maxValue = 0;
    tasks.GetTaskProgress(task, progress.nowValue, maxValue);
    // A fight with another value type still reports its count, but does not hold.
    const bool canHold =
        !isFight || condition.valueType == ValueType::FightWin || condition.valueType == ValueType::FightFinish;
    progress.holds = canHold && tasks.CheckTaskFinishStatus(task) == TaskStateType::Reach;
    return progress;
}

int PickedSum(int goodsID) {
    const auto& sums = GetSystem<BuildActorSystem>().PickResourceSumDatas;
    const auto sum = sums.find(goodsID);
    return sum == sums.end() ? 0 : sum->second.Value();
}

Progress FinishProgress(const NewPlayerTaskCondition& condition) {
    // With a target of 25, a count of 6 gives {6, false} and 30 gives {30, true}; the count is not
    // capped.
    const auto towardsTarget = [&condition](int now) { return Progress{now, now >= condition.value}; };
    switch (condition.targetType) {
        case Target::TalentLevelUp: return towardsTarget(GetSystem<TalentSystem>().GetLevelUpTalentCount());
        case Target::EquipLevelUp: return towardsTarget(GetSystem<EquipSystem>().EquipLevelUpCount.Value());
        case Target::ResourcePick: return towardsTarget(PickedSum(condition.id));
        case Target::BuyShopChest: return towardsTarget(GetSystem<ShopSystem>().OpenChestCount.Value());
        default: return MilestoneProgress(condition);
    }
}

} // namespace

void NewPlayerTaskSystem::Init() {
    ClaimTaskIDStr.Open("NewPlayerTaskSystem_ClaimTaskIDStr");
    ReadClaimTaskIDData();
}

NewPlayerTaskStatus NewPlayerTaskSystem::GetTaskStatus(const NewPlayerTaskData& task) const {
    // Tested first, so a claimed task stays claimed whatever its conditions say now.
    if (IsClaimed(task)) return NewPlayerTaskStatus::Claimed;
    if (!CheckTaskUnlockStatus(task)) return NewPlayerTaskStatus::Lock;
    return CheckTaskFinishStatus(task) ? NewPlayerTaskStatus::Finish : NewPlayerTaskStatus::Unlock;
}

bool NewPlayerTaskSystem::CheckTaskUnlockStatus(const NewPlayerTaskData& task) const {
    const NewPlayerTaskUnlockData& condition = task.newPlayerTaskUnlockData;
    // Counted targets open no task: MilestoneProgress returns an empty Progress for them, and the
    // task stays locked.
    if (condition.targetType != Target::NewPlayerTask) return MilestoneProgress(condition).holds;
    const NewPlayerTaskData* earlier = NewPlayerTaskConfig::Instance().GetConfigByID(condition.id);
    // The statuses are in rising order, so a task opens as soon as the earlier one is finished,
    // before its claim. This goes back into GetTaskStatus, so the table's conditions must not form
    // a ring. An unknown ID keeps the task locked.
    return earlier && GetTaskStatus(*earlier) >= NewPlayerTaskStatus::Finish;
}

bool NewPlayerTaskSystem::CheckTaskFinishStatus(const NewPlayerTaskData& task) {
    // FinishProgress turns each condition into a Progress, whose holds is then tested. An empty
    // list passes, so a task without conditions is finished once it is open.
    return std::ranges::all_of(task.newPlayerTaskFinishDatas, &Progress::holds, FinishProgress);
}

float NewPlayerTaskSystem::GetTaskProgress(const NewPlayerTaskData& task, int& nowValue, int& maxValue) {
    // Set before the early return, so a task without finish conditions reads 0/0.
    nowValue = maxValue = 0;
    if (task.newPlayerTaskFinishDatas.empty()) return 0;
    const NewPlayerTaskFinishData& last = task.newPlayerTaskFinishDatas.back();
    nowValue = FinishProgress(last).nowValue;
    maxValue = last.value;
    // 6 of 25 gives 0.24, and 30 of 25 gives 1.2. A target of 0 gives 0 instead of a division by
    // zero.
    return maxValue > 0 ? static_cast<float>(nowValue) / static_cast<float>(maxValue) : 0;
}

std::string NewPlayerTaskSystem::GetProgressText(const NewPlayerTaskData& task) {
    int now = 0;
    int max = 0;
    GetTaskProgress(task, now, max);
    return Format("{0}/{1}", now, max);
}

const NewPlayerTaskData* NewPlayerTaskSystem::GetNowTaskData() const {
    const NewPlayerTaskData* finished = nullptr;
    for (const NewPlayerTaskData& task : NewPlayerTaskConfig::Instance().All()) {
        const NewPlayerTaskStatus status = GetTaskStatus(task);
        // An open task ends the search even behind a finished one: Finish, Lock, Unlock gives the
        // third task, and Finish, Lock, Finish gives the first.
        if (status == NewPlayerTaskStatus::Unlock) return &task;
        if (status == NewPlayerTaskStatus::Finish && !finished) finished = &task;
    }
    return finished;
}

std::optional<BuildingType> NewPlayerTaskSystem::FindPlaceToDo(const NewPlayerTaskData& task) {
    // Only the first unmet condition counts: if that is a fight, no place is returned, even when a
    // building condition after it is unmet too.
    const auto left = std::ranges::find_if_not(task.newPlayerTaskFinishDatas, &Progress::holds, FinishProgress);
    if (left == task.newPlayerTaskFinishDatas.end()) return std::nullopt;
    if (left->targetType == Target::Building) return static_cast<BuildingType>(left->id);
    if (left->targetType == Target::Tech) return BuildingType::KeYanSuo;
    return std::nullopt;
}

NewPlayerTaskSystem::Tasks NewPlayerTaskSystem::TasksIn(std::initializer_list<NewPlayerTaskStatus> statuses) const {
    Tasks tasks;
    for (const NewPlayerTaskData& task : NewPlayerTaskConfig::Instance().All())
        if (std::ranges::count(statuses, GetTaskStatus(task)) > 0) tasks.push_back(&task);
    return tasks;
}

void NewPlayerTaskSystem::HandleClaimTaskReward(const NewPlayerTaskData& task, bool isDouble) {
    if (IsClaimed(task)) return;
    // Recorded and saved before paying, so a repeated call returns above. Listeners of TriggerTask
    // then find the task already claimed.
    claimTaskIDs.push_back(task.IntID);
    SaveClaimTaskIDData();
    for (const RewardData& reward : task.rewards)
        RewardClaimHandle::ClaimReward(reward, GetRewardWay::NewPlayerTask, isDouble, /*showAnimInMainUI=*/true);
    TriggerTask();
    StaticModule::TaskNewPlayerClaim(std::to_string(task.IntID));
}

void NewPlayerTaskSystem::HandleGoTo(const NewPlayerTaskData& task) {
    if (task.newPlayerTaskFinishDatas.empty()) return;
    // Takes the first condition even if it already holds, unlike FindPlaceToDo.
    if (const std::optional<TaskData> ordinary = AsOrdinaryTask(task.newPlayerTaskFinishDatas.front()))
        GetSystem<TaskSystem>().HandleTaskGoTo(*ordinary);
}

bool NewPlayerTaskSystem::IsClaimed(const NewPlayerTaskData& task) const {
    return std::ranges::count(claimTaskIDs, task.IntID) > 0;
}

void NewPlayerTaskSystem::ReadClaimTaskIDData() {
    claimTaskIDs = SavedText::ReadList<int>(ClaimTaskIDStr);
}

void NewPlayerTaskSystem::SaveClaimTaskIDData() {
    // Writes the whole list over the saved text, so claimTaskIDs must still hold the claims read
    // by Init.
    SavedText::WriteList(ClaimTaskIDStr, claimTaskIDs);
}

} // namespace kelp
