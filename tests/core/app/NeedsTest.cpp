#include "core/analytics/EditorStatic.h"
#include "core/analytics/IStaticDelegate.h"
#include "core/app/App.h"
#include "core/app/Needs.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/time/OnlineTimeManager.h"
#include "fight/equipment/EquipSystem.h"
#include "meta/tasks/TaskSystem.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"
#include "ui/wallet/DisplayBars.h"

namespace kelp {
namespace {

using namespace testing;

using NeedsTest = EngineTest;

TEST_F(NeedsTest, EveryTableOfCoreAndUiIsFilledBeforeTheAppStarts) {
    EXPECT_THAT(UnfilledNeeds(), IsEmpty());
    EXPECT_NO_THROW(App::Instance());
}

void Claim(RewardData reward) {
    RewardClaimHandle::ClaimReward(reward, GetRewardWay::Other, false, false);
}

// As when app/Links.cpp forgets to fill one: the app does not start, naming it, and each use throws, naming it too.
TEST_F(NeedsTest, AnUnfilledNeedIsAnErrorThatNamesIt) {
    const auto errorOf = [](const Action& action) -> std::string {
        try {
            action();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "nothing thrown";
    };
    struct Case {
        Action empty, use;
        const char* name;
    };
    const Case cases[] = {
        {[] { Needs<RewardCreditors>().experience.Fill(nullptr); },
         [] {
             Claim({GoodIDs::PlayerExp, 30});
         },
         "RewardCreditors.experience"},
        {[] { Needs<RewardCreditors>().offlineCoins.Fill(nullptr); },
         [] {
             Claim({GoodIDs::OfflineRewardOneHourMoney, 2});
         },
         "RewardCreditors.offlineCoins"},
        {[] { Needs<OnlineClockNeeds>().signInTime.Fill(nullptr); },
         [] { OnlineTimeManager::Instance().GetNowRealTime(); }, "OnlineClockNeeds.signInTime"},
        {[] { Needs<WalletNeeds>().openShop.Fill(nullptr); }, [] { Needs<WalletNeeds>().openShop(); },
         "WalletNeeds.openShop"},
        // The second event of the run throws as the first did, rather than going to no sink at all.
        {[] { Needs<AnalyticsNeeds>().sinks.Fill(nullptr); },
         [] {
             EXPECT_ANY_THROW(IStaticDelegate::LogEvent("First"));
             IStaticDelegate::LogEvent("Second");
         },
         "AnalyticsNeeds.sinks"},
    };
    for (const Case& need : cases) {
        SCOPED_TRACE(need.name);
        need.empty();
        EXPECT_THAT(UnfilledNeeds(), ElementsAre(need.name));
        EXPECT_THAT(errorOf([] { App::Instance(); }),
                    AllOf(StartsWith("The app starts with needs"), EndsWith(need.name)));
        EXPECT_THAT(errorOf(need.use), HasSubstr(need.name));
        Restart(); // a new run, whose tables are filled again
        EXPECT_THAT(UnfilledNeeds(), IsEmpty());
    }
}

// The bag takes the piece before the analytics hear of it, and the tasks count it after them.
TEST_F(NeedsTest, ClaimedEquipmentGoesToTheBagThenTheAnalyticsThenTheTasks) {
    struct Sink : EditorStatic {
        using EditorStatic::LogEvent;
        void LogEvent(const std::string& name, const std::string&, const std::string&) override {
            seen.push_back(Format("{0} bag={1} tasks={2}", name, GetSystem<EquipSystem>().GetSortEquipsInBag().size(),
                                  GetSystem<TaskSystem>().AchievementModel.EquipGetCount.Value()));
        }
        Lines seen;
    };
    IStaticDelegate::Statics().clear();
    auto& sink = static_cast<Sink&>(*IStaticDelegate::Statics().emplace_back(std::make_unique<Sink>()));
    RewardClaimHandle::ClaimReward({RewardType::Equip, 14, 3}, GetRewardWay::FightReward, false, false);
    EXPECT_THAT(sink.seen, ElementsAre("EquipGet bag=1 tasks=0"));
    EXPECT_EQ(GetSystem<TaskSystem>().AchievementModel.EquipGetCount.Value(), 1);
}

} // namespace
} // namespace kelp
