/*
 * Keeps the saved state of each task period: its counters, its claimed ids and the date of its
 * last reset. Load opens the saved fields and reads the claimed list before CheckTask compares
 * that date with the clock, because a reset writes to all of them. Claimed ids live twice, as a
 * vector for lookups and as saved text that is rewritten after each addition. The daily and weekly
 * models differ in their keys and day arithmetic; the achievement model inherits the empty
 * CheckTask, so no date resets it, and it keeps a second list for claimed groups.
 */
#include "meta/tasks/TaskModel.h"

#include "core/save/SavedRange.h"
#include "core/save/SavedText.h"
#include "core/time/DayCount.h"
#include "engine/base/Clock.h"
#include "meta/tasks/TaskConfig.h"

namespace kelp {
namespace {

constexpr int DaysInWeek = 7;

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

DateTime MondayOf(DateTime moment) {
    const int sinceMonday = static_cast<int>(moment.DayOfWeek()) - static_cast<int>(Weekday::Monday);
    // The added week keeps the remainder from going negative where Sunday is numbered below
    // Monday. With Sunday as 0 and Monday as 1, a Sunday gives (-1 + 7) % 7 = 6 and goes back six
    // days, while a Monday gives 7 % 7 = 0 and stays.
    return moment.Date().AddDays(-((sinceMonday + DaysInWeek) % DaysInWeek));
}

int SecondsUntil(DateTime moment) {
    return static_cast<int>(Clock::Until(moment).TotalSeconds());
}

} // namespace

std::vector<std::pair<std::string, TaskModel::Counter*>> TaskModel::Counters() {
    std::vector<std::pair<std::string, Counter*>> counters{
        {"FightCount", &FightCount},
        {"TalentLevelUpCount", &TalentLevelUpCount},
        {"EquipLevelUpCount", &EquipLevelUpCount},
        {"EquipGetCount", &EquipGetCount},
        {"EquipMergeCount", &EquipMergeCount},
        {"ResourcePickCount", &ResourcePickCount},
        {"ResourceToActorPickCount", &ResourceToActorPickCount},
        {"PayCount", &PayCount},
        {"ShopBuyItemCount", &ShopBuyItemCount},
        {"ShopOpenChestCount", &ShopOpenChestCount},
        {"OpenAppCount", &OpenAppCount},
        {"KillEnemyCount", &KillEnemyCount},
        {"KillBossCount", &KillBossCount},
        {"GetOfflineRewardCount", &GetOfflineRewardCount},
        {"WatchRewardADCount", &WatchRewardADCount},
        {"LifeUseCount", &LifeUseCount},
        {"CostDiamondCount", &CostDiamondCount},
    };
    // These names become save keys, so formatting a quality differently would lose touch with its
    // saved count. The subscript also creates the map entry, which later lookups with at() need.
    for (const EquipQuality quality : EnumValues<EquipQuality>())
        counters.emplace_back(Format("EquipGetCount_{0}", quality), &EquipQualityDatas[quality]);
    return counters;
}

void TaskModel::Load() {
    TaskDate.Open(MakeKey("TaskDate"));
    TaskClaimedIDStr.Open(MakeKey("TaskClaimedIDStr"));
    for (const auto& [name, counter] : Counters()) {
        counter->Open(MakeKey(name));
        KeepWithin(*counter, 0); // below 0, an achievement would wait for ever
    }
    ReadTaskClaimedID();
    CheckTask();
    Init();
}

void TaskModel::ResetTaskData() {
    // Stores the day of the reset itself, not the start of the period: a weekly model reset on a
    // Wednesday keeps that Wednesday, and MondayOf is handed over later to find its week.
    TaskDate.SetValue(Clock::Today().ToString());
    TaskClaimedIDs.clear();
    SaveTaskClaimedID();
    for (const auto& [name, counter] : Counters()) counter->SetValue(0);
}

bool TaskModel::IsTaskClaimed(int id) const {
    return Holds(TaskClaimedIDs, id);
}

void TaskModel::AddTaskClaimedID(int id) {
    // A repeated id neither lengthens the list nor writes the save.
    if (IsTaskClaimed(id)) return;
    TaskClaimedIDs.push_back(id);
    SaveTaskClaimedID();
}

void TaskModel::ReadTaskClaimedID() {
    TaskClaimedIDs = SavedText::ReadList<int>(TaskClaimedIDStr);
}

void TaskModel::SaveTaskClaimedID() {
    SavedText::WriteList(TaskClaimedIDStr, TaskClaimedIDs);
}

int TaskDailyModel::GetRemainTime() const {
    return SecondsUntil(DayCount::NextDay(SavedText::ReadDate(TaskDate), Clock::Now()));
}

void TaskDailyModel::CheckTask() {
    if (DayCount::IsNewDay(SavedText::ReadDate(TaskDate), Clock::Now())) ResetTaskData();
}

int TaskWeeklyModel::GetRemainTime() const {
    return SecondsUntil(DayCount::NextPeriod(SavedText::ReadDate(TaskDate), Clock::Now(), MondayOf, DaysInWeek));
}

void TaskWeeklyModel::CheckTask() {
    if (DayCount::IsNewPeriod(SavedText::ReadDate(TaskDate), Clock::Now(), MondayOf)) ResetTaskData();
}

void TaskAchievementModel::Init() {
    // Load calls this last. ResetTaskData leaves the list of claimed groups alone.
    AchievementClaimedIDStr.Open(MakeKey("AchievementClaimedIDStr"));
    ReadAchievementClaimedID();
}

void TaskAchievementModel::AddAchievementClaimedID(int id) {
    if (CheckAchievementClaimed(id)) return;
    AchievementClaimedIDs.push_back(id);
    SaveAchievementClaimedID();
}

bool TaskAchievementModel::CheckAchievementClaimed(int id) const {
    return Holds(AchievementClaimedIDs, id);
}

bool TaskAchievementModel::CanClaimAchievementtReward(int id) const {
    const std::vector<const TaskData*> tasks = TaskConfig::Instance().GetAchievementDatas(id);
    // all_of is true for an empty range, so without the first test a group with no tasks would be
    // claimable.
    return !tasks.empty() &&
           std::ranges::all_of(tasks, [this](const TaskData* task) { return IsTaskClaimed(task->id); });
}

void TaskAchievementModel::ReadAchievementClaimedID() {
    AchievementClaimedIDs = SavedText::ReadList<int>(AchievementClaimedIDStr);
}

void TaskAchievementModel::SaveAchievementClaimedID() {
    SavedText::WriteList(AchievementClaimedIDStr, AchievementClaimedIDs);
}

} // namespace kelp
