/*
 * Keeps the saved number of lives and of ads watched for them today, with prices and amounts taken
 * from JiJiaLifeConfig. Init opens the saved values before the others can use them. A caller asks
 * CheckLifeEnterFight before it calls EnterFightReduceLife.
 */
#include "fight/lives/JiJiaLifeSystem.h"

#include "core/analytics/StaticModule.h"
#include "core/save/SavedRange.h"
#include "core/save/SavedText.h"
#include "core/time/DayCount.h"
#include "engine/base/Clock.h"
#include "fight/lives/JiJiaLifeConfig.h"
#include "meta/tasks/TaskSystem.h"

namespace kelp {

void JiJiaLifeSystem::Init() {
    LastGetLifeByADDateStr.Open("JiJiaLifeSystem_LastGetLifeByADDateStr");
    LifeCount.Open("JiJiaLifeSystem_LifeCount", lifeMaxValue);
    KeepWithin(LifeCount, 0); // a fight never takes more than the lives left, so fewer than none is a damaged save
    TodayGetLifeByADCount.Open("JiJiaLifeSystem_TodayGetLifeByADCount");
    KeepWithin(TodayGetLifeByADCount, 0);
    // Comes last because it reads the saved date and may reset the saved count.
    CheckGetLifeByADDate();
}

void JiJiaLifeSystem::CheckGetLifeByADDate() {
    if (!DayCount::IsNewDay(SavedText::ReadDate(LastGetLifeByADDateStr), Clock::Now())) return;
    LastGetLifeByADDateStr.SetValue(Clock::Today().ToString());
    TodayGetLifeByADCount.SetValue(0);
}

const JiJiaLifeData& JiJiaLifeSystem::GetLifeData() const {
    return JiJiaLifeConfig::Instance().GetLifeData();
}

int JiJiaLifeSystem::GetPlayGameNeedLifeCount() const {
    return GetLifeData().playGameCostLife;
}

void JiJiaLifeSystem::EnterFightReduceLife() {
    const int cost = GetPlayGameNeedLifeCount();
    LifeCount.Add(-cost);
    // Stops at none if the cost was not checked first: 3 lives less 5 give -2, stored as 0. The
    // statistics and the task still count 5.
    LifeCount.SetValue(std::max(0, LifeCount.Value()));
    StaticModule::LifeUse(cost);
    GetSystem<TaskSystem>().AddLifeUseCount(cost);
}

int JiJiaLifeSystem::GetLifeByADRemainCount() const {
    return JiJiaLifeConfig::Instance().watchADMaxCountPerDay - TodayGetLifeByADCount.Value();
}

void JiJiaLifeSystem::HandleGetLifeByAD() {
    TodayGetLifeByADCount.Add(1);
    // Lives may pass lifeMaxValue here: 148 and 10 more make 158, which LifeIsFull still takes as
    // full.
    LifeCount.Add(GetLifeData().getLifeByAD);
}

void JiJiaLifeSystem::HandleGetLifeByDiamond() {
    LifeCount.Add(GetLifeData().getLifeCost100Diamond);
}

} // namespace kelp
