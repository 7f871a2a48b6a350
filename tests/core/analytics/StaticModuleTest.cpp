/*
 * Checks the analytics events by the exact text that reaches the recorder: their names and
 * parameters, the ones sent once per install, the ad revenue total and the milestones. Several
 * tests take the recorded lines with std::exchange, which also empties the list, so each check
 * sees only what came after the one before. Restart and Clock::Jump stand for later sessions and
 * days.
 */
#include "core/analytics/IStaticDelegate.h"
#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/save/Storage.h"
#include "core/time/DataFormater.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StaticModuleTest = EngineTest;

TEST_F(StaticModuleTest, EventsCarryTheirNamesAndParameterForms) {
    using M = StaticModule;
    // Some levels are padded to five places, so 7 becomes 00007 and -7 becomes 0000-7, while
    // 123456 is already longer and stays whole. Of the two buildings, 102 reports its level in its
    // own event and 106 its index.
    const std::pair<Action, std::vector<std::string>> cases[] = {
        {[] { M::LifeNo(7); }, {"Life_No level=00007"}},
        {[] { M::LifeUse(5); }, {"Life_Use value=#5"}},
        {[] { M::CompletedStageRemainLife(-7, 3); }, {"CompletedStageRemainLife 0000-7=3"}},
        {[] { M::InAppPurchaseStageInfo(123456, "shop"); }, {"IAP_Successs_Stage_Info 123456=shop"}},
        {[] { M::UseGem(4, UseCurrencyType::Build); }, {"Gem_Use type=Build", "SinkCurrency Gem 4 Game Build"}},
        {[] { M::BuildingLevelUp(102, 0, 3); },
         {"BuildingLevelUp buildingType=KeJing index=0 level=3", "Building_KeJing_LevelUp BuildingLevel=3"}},
        {[] { M::BuildingLevelUp(106, 2, 1); },
         {"BuildingLevelUp buildingType=TYNBan index=2 level=1", "Building_TYNBan_LevelUp BuildingIndex=2"}},
    };
    for (const auto& [send, expected] : cases) {
        Lines& analytics = RecordAnalytics();
        send();
        EXPECT_EQ(std::exchange(analytics, {}), expected);
    }
}

TEST_F(StaticModuleTest, OnceMeansOncePerInstallEvenWhileSwitchedOff) {
    {
        Lines& analytics = RecordAnalytics();
        StaticModule::GameFlow_EnterGame();
        IStaticDelegate::SetIsOpen(false);
        // Nothing is recorded while sending is off, yet this call uses up the event: it is
        // expected to stay silent after the restart too.
        StaticModule::LoginThirdDay();
        EXPECT_THAT(std::exchange(analytics, {}), ElementsAre("GameFlow_EnterGame"));
    }
    Restart();
    Lines& analytics = RecordAnalytics();
    StaticModule::GameFlow_EnterGame();
    StaticModule::LoginThirdDay();
    EXPECT_THAT(std::exchange(analytics, {}), IsEmpty());
    // The mark that outlasts the restart is stored under the event's name plus a suffix.
    EXPECT_EQ(Storage::Instance().GetInt("GameFlow_EnterGame_StaticModule_GameFlowKey"), 1);
}

TEST_F(StaticModuleTest, AdRevenueIsReportedOnceItReachesACent) {
    Lines& analytics = RecordAnalytics();
    // 0.004 + 0.004 = 0.008 stays below 0.01, and the 0.003 that follows brings the total to
    // 0.011.
    for (const float revenue : {0.004f, 0.004f}) StaticModule::ADCheckTotalRevenue(revenue);
    EXPECT_THAT(std::exchange(analytics, {}), IsEmpty());
    StaticModule::ADCheckTotalRevenue(0.003f);
    EXPECT_THAT(std::exchange(analytics, {}), ElementsAre(testing::StartsWith("Total_Ads_Revenue_001 value=")));
    // The whole total is cleared, with no 0.001 carried over. The default of -1 tells a stored
    // zero from an absent key.
    EXPECT_EQ(Storage::Instance().GetFloat("ADTotalRevenue", -1), 0);
}

TEST_F(StaticModuleTest, MilestonesFollowAdsWatchedAndDaysPassed) {
    GameStatic& counters = App::Instance().GameStatic;
    Lines& analytics = RecordAnalytics();
    // One more than the last milestone expected, to show that the 21st ad sends nothing.
    for (int i = 0; i < 21; ++i) counters.WatchADPlus();
    EXPECT_THAT(std::exchange(analytics, {}), ElementsAre("WatchAd1", "WatchAd5", "WatchAd10", "WatchAd20"));

    counters.SetFirstLoginTime(DataFormater::NowTimeStamp());
    Clock::Jump(TimeSpan::FromDays(0.9)); // the next calendar day, but not 24 hours on
    EXPECT_FALSE(counters.IsSecondDay());
    StaticModule::NewPlayerOpenApp(2);
    StaticModule::CompletedStageNewPlayer(4);
    Clock::Jump(TimeSpan::FromDays(2));
    // 0.9 + 2 = 2.9 days have passed, so this asks whether a full 24 hours are over, not whether
    // it is day two.
    EXPECT_TRUE(counters.IsSecondDay());
    StaticModule::CompletedStageNewPlayer(5);
    // Only the stage completed at 0.9 days is reported. Opening the app that day sends nothing,
    // nor does the stage completed at 2.9 days.
    EXPECT_THAT(std::exchange(analytics, {}), ElementsAre("CompletedStageNewPlayerDay2 Level=00004"));
}

} // namespace

} // namespace kelp
