// TaskSystem: how far a task is.

#include "core/app/App.h"
#include "core/goods/BuildingType.h"
#include "fight/entry/GameFightSystem.h"
#include "home/level/PlayerLevelSystem.h"
#include "home/records/BuildingSystem.h"
#include "home/research/TechSystem.h"
#include "meta/tasks/TaskSystem.h"
#include "shooter/stage/InGameStatistics.h"

namespace kelp {
namespace {

using Condition = TaskFinishConditionType;

// The state of one condition. isReached is kept apart because nowValue can't always tell it: an
// unlisted condition gives 0 and true.
struct Progress {
    int nowValue;
    bool isReached;
};

/// Null for a condition that reads no counter.
const TaskModel::Counter* CounterOf(const TaskFinishConditionData& condition, const TaskModel& model) {
    switch (condition.conditionType) {
        case Condition::FightAnyLevel: return &model.FightCount;
        case Condition::TalentLevelUp: return &model.TalentLevelUpCount;
        case Condition::EquipLevelUp: return &model.EquipLevelUpCount;
        case Condition::EquipMerge: return &model.EquipMergeCount;
        case Condition::EquipGet:
            // An id of 0 or less asks for equipment of whatever quality; a positive id is taken as
            // the quality itself. The model is const here, so the lookup can't create an entry,
            // and at() throws if there is none. TaskModel::Counters makes the entries, so the
            // model must have been loaded.
            return condition.id <= 0 ? &model.EquipGetCount
                                     : &model.EquipQualityDatas.at(static_cast<EquipQuality>(condition.id));
        case Condition::ResourcePick: return &model.ResourcePickCount;
        case Condition::ResourcePickToActor: return &model.ResourceToActorPickCount;
        case Condition::Pay: return &model.PayCount;
        case Condition::ShopBuyItem: return &model.ShopBuyItemCount;
        case Condition::ShopOpenChest: return &model.ShopOpenChestCount;
        case Condition::EnterGame: return &model.OpenAppCount;
        case Condition::KillEnemy: return &model.KillEnemyCount;
        case Condition::KillBoss: return &model.KillBossCount;
        case Condition::GetOfflineReward: return &model.GetOfflineRewardCount;
        case Condition::WatchRewardAD: return &model.WatchRewardADCount;
        case Condition::CostLife: return &model.LifeUseCount;
        case Condition::CostDiamondSum: return &model.CostDiamondCount;
        default: return nullptr;
    }
}

/// Winning a level finishes every task about it. Until then, only the level last fought shows progress.
Progress LevelProgress(const TaskFinishConditionData& condition) {
    // Takes levels to be won in the order of their ids. With an unlock level of 5, a task about
    // level 4 is finished and reports its full target, whatever was counted; a task about level 5
    // goes on to the tests below.
    if (condition.id < App::Instance().Model.GetUnlockLevel().Value()) return {condition.value, true};
    const auto& fights = GetSystem<GameFightSystem>();
    // FightWin has no partial progress: it stays at 0 until the test above passes. The other
    // conditions read figures that belong to one level, so they must not be credited to a task
    // about another.
    if (condition.conditionType == Condition::FightWin || condition.id != fights.CurrentLevelIDForFight.Value())
        return {0, false};
    const int now = condition.conditionType == Condition::FightEnd ? fights.CurrentLevelFightCount.Value()
                                                                   : InGameStatistics::Instance().playedTime.Value();
    return {now, now >= condition.value};
}

Progress ProgressOf(const TaskFinishConditionData& condition, const TaskModel& model) {
    // Reaching the target is enough and passing it does no harm: with a target of 10, both 10 and
    // 12 are reached, and nowValue stays 12.
    const auto towardsTarget = [&condition](int now) { return Progress{now, now >= condition.value}; };
    // Counters come first, and their values depend on the period of the model. The conditions in
    // the switch below read the present state of other systems instead, so they give the same
    // answer for each model and a reset does not set them back.
    if (const TaskModel::Counter* counter = CounterOf(condition, model)) return towardsTarget(counter->Value());
    switch (condition.conditionType) {
        case Condition::Building:
            return towardsTarget(GetSystem<BuildingSystem>().GetBuildingLevel(static_cast<BuildingType>(condition.id)));
        case Condition::PlayerLevel: return towardsTarget(GetSystem<PlayerLevelSystem>().PlayerLevel.Value());
        case Condition::FightEnd:
        case Condition::FightWin:
        case Condition::FightTime: return LevelProgress(condition);
        case Condition::Tech:
            // Ids below NeedUnlockID count as done: if it is 4, then 3 is reached and 4 is not.
            // The target value plays no part.
            return condition.id < GetSystem<TechSystem>().NeedUnlockID.Value() ? Progress{1, true} : Progress{0, false};
        // A condition that is listed nowhere above counts as reached, so its task doesn't stay in
        // progress for ever.
        default: return {0, true};
    }
}

} // namespace

TaskStateType TaskSystem::GetTaskState(const TaskData& task) {
    // The claim is looked up first, so a claimed task stays Claimed whatever its counter says.
    return GetTaskModel(task.type)->IsTaskClaimed(task.id) ? TaskStateType::Claimed : CheckTaskFinishStatus(task);
}

TaskStateType TaskSystem::CheckTaskFinishStatus(const TaskData& task) {
    return ProgressOf(task.conditionData, *GetTaskModel(task.type)).isReached ? TaskStateType::Reach
                                                                              : TaskStateType::InProgress;
}

float TaskSystem::GetTaskProgress(const TaskData& task, int& nowValue, int& maxValue) {
    const Progress progress = ProgressOf(task.conditionData, *GetTaskModel(task.type));
    nowValue = progress.nowValue;
    maxValue = task.conditionData.value;
    // Keeps the division below from meeting a zero. A target of 0 or less has no fraction, so the
    // bar is either full or empty.
    if (maxValue <= 0) return progress.isReached ? 1 : 0;
    // 12 of 10 gives 1.2 and is cut to 1, while nowValue still hands the 12 to the caller for its
    // text.
    return std::clamp(static_cast<float>(nowValue) / static_cast<float>(maxValue), 0.0f, 1.0f);
}

bool TaskSystem::CheckTaskCanClaim(TaskType type) {
    return std::ranges::any_of(TaskConfig::Instance().GetDatas(type), [this](const TaskData* task) {
        if (GetTaskState(*task) != TaskStateType::Reach) return false;
        if (task->type != TaskType::Achievement) return true;
        const TaskAchievementData* group = task->GetAchievementData();
        // A finished task in a locked group doesn't count, nor does one without a group. The
        // achievement panel makes no task rows for locked groups, so a red dot for them would
        // point at nothing the player can claim.
        return group && group->CheckUnlock();
    });
}

bool TaskSystem::CanClaimTask() {
    return CheckTaskCanClaim(TaskType::Daily) || CheckTaskCanClaim(TaskType::Weekly) ||
           CheckTaskCanClaim(TaskType::Achievement);
}

} // namespace kelp
