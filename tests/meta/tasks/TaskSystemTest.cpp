/*
 * Checks how deeds become progress on daily tasks, weekly tasks and achievements, and when that
 * progress starts afresh. The helpers build tasks in memory and ask the system about them, so most
 * tests need no task table. Each period keeps its own counts and claims; a daily or weekly one is
 * renewed at a start of the game, not at midnight, which is why many tests move the clock and then
 * restart. The last test follows a task to the screen or place where it is done.
 */
#include "meta/tasks/TaskSystem.h"

#include "core/app/App.h"
#include "engine/render/Camera.h"
#include "fight/entry/GameFightSystem.h"
#include "home/cameras/GameCamera.h"
#include "home/level/PlayerLevelSystem.h"
#include "home/records/BuildingSystem.h"
#include "home/research/TechSystem.h"
#include "shooter/stage/InGameStatistics.h"
#include "support/PlayTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using Condition = TaskFinishConditionType;
using State = TaskStateType;

TaskSystem& Tasks() {
    return GetSystem<TaskSystem>();
}

// The ID stays at its default, which the tests of periods rely on when they claim task 0.
TaskData Task(Condition type, int id, int value, TaskType period = TaskType::Daily) {
    TaskData task;
    task.type = period;
    task.conditionData = {type, id, value};
    return task;
}

int NowValue(const TaskData& task) {
    // Starts from -1, so that a value left unwritten cannot pass for a count of 0.
    int now = -1, max = -1;
    Tasks().GetTaskProgress(task, now, max);
    return now;
}

// Levels below the unlock level count as won: Unlock(3) fulfils a task to win level 2.
void Unlock(int level) {
    App::Instance().Model.GetUnlockLevel().SetValue(level);
}

class TaskSystemTest : public EngineTest {
protected:
    void ComeBackAfter(double days) {
        // The clock has to move before the restart, because the start is what compares the dates.
        Clock::Jump(TimeSpan::FromDays(days));
        Restart();
    }
};

TEST_F(TaskSystemTest, EveryConditionFollowsItsOwnDeedAndNoOther) {
    struct Case {
        Condition type;
        int id, value;
        Action deed;
    };
    auto& fights = GetSystem<GameFightSystem>();
    // The cases for FightEnd and FightTime ask about level 5, and those counts hold only for the
    // level last fought.
    fights.CurrentLevelIDForFight.SetValue(5);
    BuildingData mine;
    mine.type = BuildingType::KuangJing;
    mine.level = 2;
    // The deeds pile up in one game, so the order tells something: Quality3 comes before Quality2
    // to show that a better piece does not count for a lesser quality.
    const std::vector<Case> cases{
        {Condition::Building, static_cast<int>(mine.type), 2, [&] { GetSystem<BuildingSystem>().AddBuilding(mine); }},
        {Condition::FightEnd, 5, 2, [&] { fights.CurrentLevelFightCount.SetValue(2); }},
        {Condition::FightWin, 2, 1, [] { Unlock(3); }},
        {Condition::FightTime, 5, 60, [] { InGameStatistics::Instance().playedTime.SetValue(60); }},
        {Condition::FightAnyLevel, 0, 1, [] { Tasks().AddFightCount(); }},
        {Condition::Tech, 1, 1, [] { GetSystem<TechSystem>().EnterNextTech(); }},
        {Condition::TalentLevelUp, 0, 1, [] { Tasks().AddTalentLevelUpCount(); }},
        {Condition::EquipLevelUp, 0, 1, [] { Tasks().AddEquipLevelUpCount(); }},
        {Condition::EquipMerge, 0, 1, [] { Tasks().AddEquipMergeCount(); }},
        {Condition::EquipGet, 0, 1, [] { Tasks().AddEquipGetCount(); }},
        {Condition::EquipGet, 3, 1, [] { Tasks().AddEquipByQuality(EquipQuality::Quality3); }},
        {Condition::EquipGet, 2, 1, [] { Tasks().AddEquipByQuality(EquipQuality::Quality2); }},
        {Condition::ResourcePick, 0, 1, [] { Tasks().AddResourcePickCount(); }},
        {Condition::ResourcePickToActor, 0, 1, [] { Tasks().AddResourceToActorPickCount(); }},
        {Condition::Pay, 0, 1, [] { Tasks().AddPayCount(); }},
        {Condition::ShopBuyItem, 0, 1, [] { Tasks().AddShopBuyItemCount(); }},
        {Condition::ShopOpenChest, 0, 1, [] { Tasks().AddShopOpenChestCount(); }},
        {Condition::EnterGame, 0, 1, [] { Tasks().CheckOpenApp(); }},
        {Condition::KillEnemy, 0, 40, [] { Tasks().AddKillEnemyCount(40); }},
        {Condition::KillBoss, 0, 2, [] { Tasks().AddKillBossCount(2); }},
        {Condition::GetOfflineReward, 0, 1, [] { Tasks().AddGetOfflineRewardCount(); }},
        {Condition::WatchRewardAD, 0, 1, [] { Tasks().AddWatchRewardADCount(); }},
        {Condition::CostLife, 0, 8, [] { Tasks().AddLifeUseCount(8); }},
        {Condition::PlayerLevel, 0, 3, [] { GetSystem<PlayerLevelSystem>().PlayerLevel.SetValue(3); }},
        {Condition::CostDiamondSum, 0, 100, [] { Tasks().AddCostDiamondCount(100); }},
    };
    // A new condition without a row above fails here, so none can be added untested.
    for (const Condition type : EnumValues<Condition>())
        EXPECT_NE(std::ranges::find(cases, type, &Case::type), cases.end()) << EnumName(type);

    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.type));
        // Must still be open before its own deed; if it is not, one of the earlier deeds was
        // counted for it too.
        EXPECT_EQ(Tasks().GetTaskState(Task(test.type, test.id, test.value)), State::InProgress);
        test.deed();
        for (const TaskType period : EnumValues<TaskType>()) {
            const TaskData task = Task(test.type, test.id, test.value, period);
            EXPECT_EQ(Tasks().GetTaskState(task), State::Reach);
            // Asks for the exact value, as a deed that counts twice would also pass the check of
            // the state.
            EXPECT_EQ(NowValue(task), test.value);
        }
    }
}

TEST_F(TaskSystemTest, ProgressShowsAnExcessAndOnlyTheLevelLastFought) {
    Tasks().AddKillEnemyCount(12);
    int now = 0, max = 0;
    // The returned share is capped at 1 for 12 of 10 while the numbers keep the excess; 12 of 48
    // give 0.25.
    EXPECT_EQ(Tasks().GetTaskProgress(Task(Condition::KillEnemy, 0, 10), now, max), 1);
    EXPECT_EQ(std::pair(now, max), std::pair(12, 10));
    EXPECT_EQ(Tasks().GetTaskProgress(Task(Condition::KillEnemy, 0, 48), now, max), 0.25f);

    // Levels up to 3 are now won, and 4 is the one last fought, with two fights.
    Unlock(4);
    GetSystem<GameFightSystem>().CurrentLevelIDForFight.SetValue(4);
    GetSystem<GameFightSystem>().CurrentLevelFightCount.SetValue(2);
    InGameStatistics::Instance().playedTime.SetValue(30);
    // A won level reports its full target, since its own count is gone once another level is
    // fought. Level 4 gives the real count of 2, and level 5 gives 0.
    EXPECT_EQ(NowValue(Task(Condition::FightEnd, 3, 5)), 5);
    EXPECT_EQ(NowValue(Task(Condition::FightEnd, 4, 5)), 2);
    EXPECT_EQ(NowValue(Task(Condition::FightEnd, 5, 5)), 0);
    EXPECT_EQ(Tasks().GetTaskState(Task(Condition::FightWin, 4, 1)), State::InProgress);
}

TEST_F(TaskSystemTest, APeriodEndsAtTheFirstStartAfterIt) {
    struct Visit {
        double daysLater;
        int daily, weekly, ever;
        const char* when;
    };
    // The days are counted from the visit before, and the numbers are what is left after that
    // start. One fight is added ahead of each jump: six days after Monday the daily count is back
    // at 0 while the week still holds its 4, and on the Tuesday after that the week is cleared as
    // well. A clock set back ends no period.
    const Visit visits[] = {{0, 1, 1, 1, "the same Monday"},
                            {-1, 2, 2, 2, "the Sunday before, by a clock set back"},
                            {1, 3, 3, 3, "that Monday again"},
                            {6, 0, 4, 4, "Sunday"},
                            {2, 0, 0, 5, "Tuesday, with Monday skipped"},
                            {1, 0, 1, 6, "Wednesday"},
                            {7, 0, 0, 7, "the next Wednesday"},
                            {5, 0, 0, 8, "Monday"}};
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.when);
        Tasks().AddFightCount();
        Tasks().AddEquipByQuality(EquipQuality::Quality6);
        // Claims task 0 in each period, the ID that tasks built by the helper carry.
        for (const TaskType period : EnumValues<TaskType>()) Tasks().GetTaskModel(period)->AddTaskClaimedID(0);
        ComeBackAfter(visit.daysLater);
        for (const auto& [period, count] :
             {std::pair(TaskType::Daily, visit.daily), std::pair(TaskType::Weekly, visit.weekly),
              std::pair(TaskType::Achievement, visit.ever)}) {
            const TaskData task = Task(Condition::FightAnyLevel, 0, 1, period);
            EXPECT_EQ(NowValue(task), count);
            // The counts by quality are kept apart from the plain counters and have to be cleared
            // with them.
            EXPECT_EQ(NowValue(Task(Condition::EquipGet, 6, 1, period)), count);
            // Claims must go together with the counts: a claim that outlived its period would read
            // Claimed at a count of 0.
            EXPECT_EQ(Tasks().GetTaskState(task), count > 0 ? State::Claimed : State::InProgress);
        }
    }
}

TEST_F(TaskSystemTest, AVisitCountsOnlyOnADayAfterTheLastOneCounted) {
    // Moves are relative to the one before. Monday counts, Sunday and Monday again add nothing,
    // and Tuesday makes the second visit.
    const std::pair<double, int> moves[] = {{0, 1}, {-1, 1}, {1, 1}, {1, 2}};
    for (const auto& [daysLater, visits] : moves) {
        Clock::Jump(TimeSpan::FromDays(daysLater));
        Frames();
        Tasks().CheckOpenApp();
        // Read from the achievements, whose counts no change of period clears.
        EXPECT_EQ(NowValue(Task(Condition::EnterGame, 0, 1, TaskType::Achievement)), visits) << daysLater;
    }
}

TEST_F(TaskSystemTest, ADateFarAheadIsNoPeriodToWaitFor) {
    Tasks().AddFightCount();
    Tasks().CheckOpenApp();
    // Written between the deeds and the restart, so the next start finds counts that seem to
    // belong to a period in the far future.
    for (const char* key : {"TaskDailyModel_TaskDate", "TaskWeeklyModel_TaskDate", "TaskSystem_LastDayDate"})
        PersistenceData<std::string>(key).SetValue("2099-12-28 00:00:00");
    Restart();
    Tasks().CheckOpenApp();
    // Were the dates believed, both counts would stay at 1 until that day came.
    for (const TaskType period : {TaskType::Daily, TaskType::Weekly})
        EXPECT_EQ(NowValue(Task(Condition::FightAnyLevel, 0, 1, period)), 0) << EnumName(period);
    // The visit counts anew for the same reason; otherwise it would stay at 1.
    EXPECT_EQ(NowValue(Task(Condition::EnterGame, 0, 1, TaskType::Achievement)), 2);
}

TEST_F(TaskSystemTest, ARunThatPassesMidnightKeepsItsPeriodsButCountsTheNewDay) {
    // In real time, as the countdowns count: where summer time begins on Sunday the 8th, that week is an hour short.
    const auto untilMarch = [](int day) { return Clock::Until(DateTime(2026, 3, day)).TotalSeconds(); };
    Tasks().CheckOpenApp();
    // The second call on the same day must add nothing, or the count checked further down would be
    // 3.
    Tasks().CheckOpenApp();
    EXPECT_NEAR(Tasks().DailyModel.GetRemainTime(), untilMarch(3), 1);
    EXPECT_NEAR(Tasks().WeeklyModel.GetRemainTime(), untilMarch(9), 1);

    // From Monday the 2nd to Sunday the 8th without a restart.
    Clock::Jump(TimeSpan::FromDays(6));
    Frames();
    Tasks().CheckOpenApp();
    // The new day's visit is added to the daily count that began on Monday: 1 + 1. A period
    // renewed at midnight would hold only 1.
    EXPECT_EQ(PersistenceData<int>("TaskDailyModel_OpenAppCount").Value(), 2);
    // The week still ends at the same midnight, now less than a day away.
    EXPECT_NEAR(Tasks().WeeklyModel.GetRemainTime(), untilMarch(9), 1);
}

TEST_F(TaskSystemTest, ADamagedCounterStartsAgainFromNothing) {
    // Far enough below 0 that the two bosses added later could not reach the target unless the
    // start sets the count to 0.
    PersistenceData<int>("TaskAchievementModel_KillBossCount").SetValue(-1'000'000);
    PersistenceData<int>("TaskAchievementModel_EquipGetCount_Quality2").SetValue(-5);
    Restart();
    Tasks().AddKillBossCount(2);
    Tasks().AddEquipByQuality(EquipQuality::Quality2);
    const TaskType ever = TaskType::Achievement;
    EXPECT_EQ(Tasks().GetTaskState(Task(Condition::KillBoss, 0, 2, ever)), State::Reach);
    EXPECT_EQ(Tasks().GetTaskState(Task(Condition::EquipGet, 2, 1, ever)), State::Reach);
}

TEST_F(TaskSystemTest, AchievementsPayOnceTheirGroupIsOpen) {
    // Group 1 opens at unlock level 4. Both tables are written before the restart that loads them.
    WriteContent("tables/TaskAchievementConfig.json",
                 R"([{"id": 1, "unlockData": {"value": 4}, "rewards": [{"Diamond": 50}]}])");
    WriteContent("tables/TaskConfig.json", R"([
        {"id": 7, "type": "Achievement", "achievementID": 1, "conditionData": {"conditionType": "KillBoss", "value": 1}, "rewards": [{"Gem": 3}]},
        {"id": 8, "type": "Achievement", "achievementID": 1, "conditionData": {"conditionType": "KillBoss", "value": 2}}])");
    Restart();
    Tasks().AddKillBossCount(2);
    // Both tasks are done by now, but nothing may be claimed while their group is closed.
    EXPECT_FALSE(Tasks().CanClaimTask());
    Unlock(4);
    EXPECT_TRUE(Tasks().CanClaimTask());

    const Lines& events = RecordAnalytics();
    int changes = 0;
    Tasks().OnTaskChanged.Subscribe(Owner(), [&changes] { ++changes; });
    // Claimed in the reverse order of the table, which the saved list shows again at the end as
    // [8,7]. The group's own reward must stay closed before the first claim and also between the
    // two.
    for (const int id : {8, 7}) {
        EXPECT_FALSE(Tasks().AchievementModel.CanClaimAchievementtReward(1));
        Tasks().HandleClaimTask(*TaskConfig::Instance().GetConfigByID(id));
    }
    EXPECT_TRUE(Tasks().AchievementModel.CanClaimAchievementtReward(1));
    // No group 2 is in the table; having no tasks left to claim must not make it claimable.
    EXPECT_FALSE(Tasks().AchievementModel.CanClaimAchievementtReward(2));
    Tasks().HandleClaimAchievement(*TaskAchievementConfig::Instance().GetConfigByID(1));
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(events, testing::IsSupersetOf({"TaskGetAchievementTaskReward id=7", "TaskGetAchievementReward id=1"}));

    // Thirty days end many daily and weekly periods, but achievements keep their claims and must
    // not pay again.
    ComeBackAfter(30);
    EXPECT_FALSE(Tasks().CanClaimTask());
    EXPECT_TRUE(Tasks().AchievementModel.CheckAchievementClaimed(1));
    EXPECT_EQ(Tasks().AchievementModel.TaskClaimedIDStr.Value(), R"({"target":[8,7]})");
    EXPECT_EQ(App::Instance().CurrencyModel.Gem.Value(), 3);
    EXPECT_EQ(App::Instance().CurrencyModel.Diamond.Value(), 50);
}

using TaskGoToTest = PlayTest;

TEST_F(TaskGoToTest, LeadsToWhereTheTaskIsDone) {
    Preset("finished");
    StartAtHome();
    // Each script checks what has opened and closes it again, so that the next task starts from
    // the plain home screen.
    const std::pair<TaskData, const char*> ways[] = {
        {Task(Condition::KillBoss, 4, 1), "expect visible SelectLevelDialog/Start\ntap SelectLevelDialog/Close"},
        {Task(Condition::TalentLevelUp, 0, 1), "expect visible TalentPage\ntap TalentTreeDialog/Header/Close"},
        {Task(Condition::EquipMerge, 0, 1), "expect visible EquipPage\ntap TalentTreeDialog/Header/Close"},
        {Task(Condition::FightWin, 3, 1), "expect hidden EnterFightDialog/Panel"}}; // no burrow is left
    for (const auto& [task, lines] : ways) {
        Tasks().HandleTaskGoTo(task);
        Do(Format("wait 0.5\n{0}\nwait 0.5", lines));
    }

    const Transform& camera = GameCamera::Instance().Camera->GetTransform();
    // A copy, while camera is a reference to the live transform.
    const Vec3 before = camera.Position();
    Tasks().HandleTaskGoTo(Task(Condition::Building, static_cast<int>(BuildingType::MuBao), 2));
    // The camera travels to the building and comes back by itself: after 1.5 seconds it is well
    // away, and after 4 in all it is at its old place again.
    Do("wait 1.5");
    EXPECT_GT(glm::distance(camera.Position(), before), 5);
    Do("wait 2.5");
    EXPECT_LT(glm::distance(camera.Position(), before), 0.5f);
}

} // namespace
} // namespace kelp
