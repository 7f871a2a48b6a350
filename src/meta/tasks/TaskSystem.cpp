/*
 * Feeds what the player does into the three period models and pays out claims. Init must come
 * first, since it opens the saved fields and lets each model reset itself. After that one action
 * moves the same counter in every model, and each model loses its count only by its own reset. A
 * claim grants the rewards and then records the id, in the model of the task's own period or, for
 * a group, in the achievement model.
 */
#include "meta/tasks/TaskSystem.h"

#include "core/analytics/StaticModule.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/save/SavedText.h"
#include "core/time/DayCount.h"
#include "engine/base/Clock.h"

namespace kelp {
namespace {

void Grant(const std::vector<RewardData>& rewards) {
    for (const RewardData& reward : rewards)
        RewardClaimHandle::ClaimReward(reward, GetRewardWay::Task, /*isDouble=*/false, /*showAnimInMainUI=*/true);
}

void ReportClaim(const TaskData& task) {
    switch (task.type) {
        case TaskType::Daily: return StaticModule::TaskGetDailyReward(task.id);
        case TaskType::Weekly: return StaticModule::TaskGetWeeklyReward(task.id);
        case TaskType::Achievement: return StaticModule::TaskGetAchievementTaskReward(task.id);
    }
}

} // namespace

void TaskSystem::Init() {
    for (TaskModel* model : allModel) model->Load();
    LastDayDate.Open("TaskSystem_LastDayDate");
}

// The member pointer names the counter once, and each model applies it to its own copy.
void TaskSystem::Count(TaskModel::Counter TaskModel::*counter, int amount) {
    for (TaskModel* model : allModel) (model->*counter).Add(amount);
}

void TaskSystem::AddEquipByQuality(EquipQuality quality) {
    for (TaskModel* model : allModel) model->EquipQualityDatas.at(quality).Add(1);
}

void TaskSystem::CheckOpenApp() {
    if (!DayCount::IsNewDay(SavedText::ReadDate(LastDayDate), Clock::Now())) return;
    // Written along with the count, so a later call on the same day stops at the test above.
    LastDayDate.SetValue(Clock::Today().ToString());
    AddOpenAppCount();
}

TaskModel* TaskSystem::GetTaskModel(TaskType type) {
    switch (type) {
        case TaskType::Daily: return &DailyModel;
        case TaskType::Weekly: return &WeeklyModel;
        case TaskType::Achievement: return &AchievementModel;
    }
    return nullptr;
}

void TaskSystem::HandleClaimTask(const TaskData& task) {
    Grant(task.rewards);
    GetTaskModel(task.type)->AddTaskClaimedID(task.id);
    // Raised after the id is stored, so that a listener that works out the state anew finds the
    // task claimed.
    OnTaskChanged.Raise();
    ReportClaim(task);
}

void TaskSystem::HandleClaimAchievement(const TaskAchievementData& group) {
    Grant(group.rewards);
    // Raises no OnTaskChanged; the achievement panel hears of the claim through the saved text
    // that changes here.
    AchievementModel.AddAchievementClaimedID(group.id);
    StaticModule::TaskGetAchievementReward(group.id);
}

} // namespace kelp
