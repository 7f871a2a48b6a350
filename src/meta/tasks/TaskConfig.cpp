/*
 * Answers lookups in the task and achievement tables by task type, group and unlock level.
 */
#include "meta/tasks/TaskConfig.h"

#include "core/app/App.h"

namespace kelp {

KELP_TABLE(TaskConfig);
KELP_TABLE(TaskAchievementConfig);

bool TaskAchievementData::CheckUnlock() const {
    // The level itself is enough: with a value of 5, the group opens at level 5 but not at 4.
    return App::Instance().Model.GetUnlockLevel().Value() >= unlockData.value;
}

const TaskAchievementData* TaskData::GetAchievementData() const {
    // An achievementID of 0, the default, means no group, so the table is not asked.
    return achievementID > 0 ? TaskAchievementConfig::Instance().GetConfigByID(achievementID) : nullptr;
}

// The pointers lead to the table's own rows, in table order; the list is empty if no task has this
// type.
std::vector<const TaskData*> TaskConfig::GetDatas(TaskType type) const {
    std::vector<const TaskData*> tasks;
    for (const TaskData& task : All())
        if (task.type == type) tasks.push_back(&task);
    return tasks;
}

std::vector<const TaskData*> TaskConfig::GetAchievementDatas(int achievementID) const {
    std::vector<const TaskData*> tasks = GetDatas(TaskType::Achievement);
    std::erase_if(tasks, [achievementID](const TaskData* task) { return task->achievementID != achievementID; });
    return tasks;
}

} // namespace kelp
