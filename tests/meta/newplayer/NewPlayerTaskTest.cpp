/*
 * Plays the line of new player goals in the order of its table and checks that the next goal can
 * be done with what the earlier ones left behind. Finish picks a deed by the goal's target type,
 * and the deeds change the game's records directly after expecting the game's own conditions to
 * hold. The tests on the started home also cover the doubled reward and the numbers shown on
 * screen. The last test leaves the screens out and puts conditions made by hand to the system.
 */
#include "core/app/App.h"
#include "fight/entry/GameFightSystem.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/lives/SelectLevelDialog.h"
#include "fight/talents/TalentSystem.h"
#include "home/actor/BuildActorSystem.h"
#include "home/areas/MapAreaSystem.h"
#include "home/records/BuildingSystem.h"
#include "home/research/TechConfig.h"
#include "home/research/TechSystem.h"
#include "meta/newplayer/NewPlayerTaskSystem.h"
#include "meta/shop/ShopSystem.h"
#include "support/PlayTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using Status = NewPlayerTaskStatus;
using Kind = NewPlayerTaskTargetType;

NewPlayerTaskSystem& Goals() {
    return GetSystem<NewPlayerTaskSystem>();
}

// The id must be in the table, as the result of the lookup is dereferenced unchecked.
const NewPlayerTaskData& Goal(int id) {
    return *NewPlayerTaskConfig::Instance().GetConfigByID(id);
}

// Each of these does a deed, and fails the test if the game would not allow it yet.

void ResearchNext() {
    // NeedUnlockID names the step to be researched next. Its condition has to be looked at before
    // EnterNextTech, which moves on to the following step.
    TechSystem& research = GetSystem<TechSystem>();
    const auto& step = *TechConfig::Instance().GetConfigByID(research.NeedUnlockID.Value());
    EXPECT_TRUE(step.TechUnlockCondition.IsMet()) << "research step " << step.IntID;
    research.EnterNextTech();
}

/// The research step that allows this level, or 0.
int StepFor(int kind, int level) {
    for (const auto& step : TechConfig::Instance().All())
        if (step.TechUnlockContent.ItemID == kind && step.TechUnlockContent.Value == level) return step.IntID;
    // With 0 for a level that no step asks for, the comparison in Build finds it researched
    // already, since 0 lies below the ID of the next step.
    return 0;
}

// Raises the first building of a kind by one level, writing the level straight into its record.
// With startsAtLab the research may be done on the way; without it, an earlier goal must have seen
// to that.
void Build(int id, int level, bool startsAtLab) {
    const auto kind = static_cast<BuildingType>(id);
    BuildingSystem& buildings = GetSystem<BuildingSystem>();
    // Steps are researched in the order of their IDs, so one is done once the next to unlock lies
    // beyond it: step 5 is done when NeedUnlockID is 6.
    const auto isResearched = [&] { return StepFor(id, level) < GetSystem<TechSystem>().NeedUnlockID.Value(); };
    // At most one step is researched here. A goal that needs two fails at the check below, because
    // its player would be stuck.
    if (startsAtLab && !isResearched()) ResearchNext();
    EXPECT_TRUE(isResearched());
    EXPECT_TRUE(GetSystem<MapAreaSystem>().HasBuildingUnlock(kind));
    EXPECT_TRUE(buildings.CanCreateBuilding(kind, 0));
    // The level must be exactly one short, so a goal that skips a level, or asks for one already
    // reached, fails.
    EXPECT_EQ(buildings.GetBuildingLevel(kind), level - 1);
    buildings.GetBuildingData(kind, 0)->level = level;
}

// Marks a level as won. Levels below selectLevelBeginID are burrows: they need their area to be on
// show and move the map on to the next one. The others need the ChuangSongMen to stand. In both
// cases the unlock level becomes level + 1, by which the goals see the win.
void Win(int level) {
    MapAreaSystem& areas = GetSystem<MapAreaSystem>();
    const bool isBurrow = level < SelectLevelDialog::selectLevelBeginID;
    EXPECT_TRUE(isBurrow ? areas.CanShowNowArea() : GetSystem<BuildingSystem>().IsBuilt(BuildingType::ChuangSongMen));
    if (isBurrow) areas.Model->MapAreaNextUnlockID.Add(1);
    App::Instance().Model.GetUnlockLevel().SetValue(level + 1);
}

// Does what the last condition of the goal asks for. The first condition only tells Build whether
// research belongs to the goal.
void Finish(const NewPlayerTaskData& task) {
    const NewPlayerTaskFinishData& goal = task.newPlayerTaskFinishDatas.back();
    switch (goal.targetType) {
        case Kind::Building: return Build(goal.id, goal.value, task.newPlayerTaskFinishDatas.front().value == 1);
        case Kind::Fight: return Win(goal.id);
        // Goes on until the wanted step itself is done: with step 3 next and a goal of 5, it
        // researches 3, 4 and 5 and stops at 6.
        case Kind::Tech:
            while (GetSystem<TechSystem>().NeedUnlockID.Value() <= goal.id) ResearchNext();
            return;
        case Kind::ResourcePick: return GetSystem<BuildActorSystem>().PickResourceSumDatas.at(goal.id).Add(goal.value);
        // Talents, equipment and chests share this one precondition and are counted below the
        // switch. A kind without a line there changes nothing, so the caller's check of the status
        // fails.
        default: EXPECT_TRUE(GetSystem<BuildingSystem>().IsBuilt(BuildingType::JJSD));
    }
    if (goal.targetType == Kind::TalentLevelUp) GetSystem<TalentSystem>().currentLayer.Add(goal.value);
    if (goal.targetType == Kind::EquipLevelUp) GetSystem<EquipSystem>().EquipLevelUpCount.Add(goal.value);
    if (goal.targetType == Kind::BuyShopChest) GetSystem<ShopSystem>().OpenChestCount.Add(goal.value);
}

using NewPlayerLineTest = PlayTest;

TEST_F(NewPlayerLineTest, AlwaysNamesANextTaskThatCanBeDoneNow) {
    Preset("returning");
    StartAtHome();
    for (const NewPlayerTaskData& task : NewPlayerTaskConfig::Instance().All()) {
        SCOPED_TRACE(task.IntID);
        ASSERT_FALSE(Goals().GetUnlockTaskDatas().empty());
        // Compares addresses, so the next goal must be this very row of the table. Finished goals
        // have to leave the list even though their rewards are still unclaimed.
        ASSERT_EQ(Goals().GetUnlockTaskDatas().front(), &task);
        Finish(task);
        // Asserts rather than expects, since each later goal builds on the deeds before it.
        ASSERT_EQ(Goals().GetTaskStatus(task), Status::Finish);
    }
    for (const NewPlayerTaskData* task : Goals().GetFinishTaskDatas()) Goals().HandleClaimTaskReward(*task, false);
    Do("wait until hidden NextTask within 3");
}

TEST_F(NewPlayerLineTest, OnlyAnAdWatchedToItsEndDoublesTheRewardAndOnlyOnce) {
    Preset("returning");
    // With this building in the save the first goal is done from the start, and its row can be
    // claimed at once.
    Do(R"(preset string:BuildingModel_MuBao '{"target":[{"type":100,"level":1,"levelMax":5}]}')");
    StartAtHome();
    RecordingAds& ads = RecordingAds::Install();
    Do("tap NextTask\ntap GoalRow[1]/Double");
    // An ad broken off pays nothing and leaves the button usable: the balance is 60 after it and
    // 70 after the full one. The plain claim that follows must add nothing more.
    ads.Finish(false);
    Do("expect saved int:AppCurrencyModel_Diamond == 60\ntap GoalRow[1]/Double");
    ads.Finish(true);
    Goals().HandleClaimTaskReward(Goal(1), false);
    Do("expect saved int:AppCurrencyModel_Diamond == 70\nexpect count GoalRow == 1");
    EXPECT_EQ(ads.shown, Lines(2, "Rewarded NewPlayerTask"));
}

TEST_F(NewPlayerLineTest, AGoalDoneOverAndAboveShowsBothNumbersAsTheyStand) {
    Preset("returning");
    StartAtHome();
    for (const int id : {1, 2, 3}) Finish(Goal(id));
    const NewPlayerTaskFinishData& picks = Goal(3).newPlayerTaskFinishDatas.back();
    ASSERT_EQ(picks.targetType, Kind::ResourcePick);
    PersistenceData<int>& picked = GetSystem<BuildActorSystem>().PickResourceSumDatas.at(picks.id);
    // Finish has added the target once, so this makes ten times the target. With a target of 20
    // and nothing picked before, the label reads 200/20 and is not cut to 20/20.
    picked.Add(picks.value * 9);
    Do("tap NextTask\nwait until count GoalRow > 0 within 3");
    Do(Format("expect text GoalRow[3]/Progress/Label == \"{0}/{1}\"", picked.Value(), picks.value));
}

TEST_F(NewPlayerLineTest, TheLineOnTheHomeDisplayCountsAsTheListDoes) {
    Preset("returning");
    StartAtHome();
    // Goal 3 is left open on purpose, so that it is the one the home display names.
    for (const int id : {1, 2}) Finish(Goal(id));
    const NewPlayerTaskFinishData& picks = Goal(3).newPlayerTaskFinishDatas.back();
    PersistenceData<int>& picked = GetSystem<BuildActorSystem>().PickResourceSumDatas.at(picks.id);
    picked.Add(6);
    const std::string progress = Format("\"{0}/{1}\"", picked.Value(), picks.value);
    Do("wait until text NextTask/Progress == " + progress + " within 3");
    Do("tap NextTask\nwait until count GoalRow > 0 within 3\nexpect text GoalRow[3]/Progress/Label == " + progress);
}

using NewPlayerTaskTest = EngineTest;

TEST_F(NewPlayerTaskTest, FightsCountByTheirValueTypeAndSomeConditionsNeverHold) {
    using enum NewPlayerTaskValueType;
    App::Instance().Model.GetUnlockLevel().SetValue(5);
    // Unlock level 5 means that levels up to 4 are won. Level 5 is the one last fought, and it has
    // been fought 3 times.
    GetSystem<GameFightSystem>().CurrentLevelIDForFight.SetValue(5);
    GetSystem<GameFightSystem>().CurrentLevelFightCount.SetValue(3);
    struct Case {
        NewPlayerTaskCondition condition;
        bool holds;
        float progress;
    };
    // Progress is count over target and may pass 1: 3 fights of 2 give 1.5, and 3 of 6 give 0.5. A
    // won level without a value type has full progress and still does not hold, and a target of 0
    // gives 0 instead of a division by zero.
    const Case cases[] = {{{Kind::Fight, 4, FightWin, 1}, true, 1},      {{Kind::Fight, 5, FightWin, 1}, false, 0},
                          {{Kind::Fight, 5, FightFinish, 2}, true, 1.5}, {{Kind::Fight, 5, FightFinish, 6}, false, 0.5},
                          {{Kind::Fight, 6, FightFinish, 1}, false, 0},  {{Kind::Fight, 4, Null, 1}, false, 1},
                          {{Kind::ResourcePut, 1, Null, 0}, false, 0}};
    for (const Case& test : cases) {
        // The distance from the start of the array is the number of the case. This needs the loop
        // to run by reference.
        SCOPED_TRACE(&test - cases);
        NewPlayerTaskData task;
        // The same condition unlocks and finishes the task, so its status can only go from Lock
        // straight to Finish.
        task.newPlayerTaskUnlockData = test.condition;
        task.newPlayerTaskFinishDatas = {test.condition};
        int now = 0, max = 0;
        EXPECT_EQ(Goals().GetTaskStatus(task), test.holds ? Status::Finish : Status::Lock);
        EXPECT_EQ(Goals().GetTaskProgress(task, now, max), test.progress);
    }
}

} // namespace
} // namespace kelp
