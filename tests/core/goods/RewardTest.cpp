/*
 * Claims rewards of each sort and checks where they end up: a currency balance, the equipment bag,
 * the lives, the player's experience or the flag that removes ads. Claim() passes a reward to
 * RewardClaimHandle as a shop reward with its animation on, and Wallet() shows the six balances
 * side by side. The later tests cover credits that are owed first and paid on an action, a scene
 * change or a quit, and the hourly rate behind offline coins.
 */
#include "core/app/App.h"
#include "core/goods/PendingCredit.h"
#include "core/goods/RewardClaimHandle.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "home/level/PlayerLevelSystem.h"
#include "home/offline/OfflineRewardConfig.h"
#include "home/offline/OfflineRewardSystem.h"
#include "home/records/BuildingSystem.h"
#include "home/robots/RobotSystem.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using namespace testing;

using RewardTest = EngineTest;

/// Coins, gems, diamonds, gears, silver keys, golden keys.
std::vector<int> Wallet() {
    const AppCurrencyModel& wallet = App::Instance().CurrencyModel;
    return {wallet.Coin.Value(),           wallet.Gem.Value(),       wallet.Diamond.Value(),
            wallet.ZhuangBeiMoney.Value(), wallet.SilverKey.Value(), wallet.GoldenKey.Value()};
}

void Claim(RewardData reward, bool isDouble = false) {
    RewardClaimHandle::ClaimReward(reward, GetRewardWay::Shop, isDouble, true);
}

TEST_F(RewardTest, EachRewardReachesItsOwnBalance) {
    // Gains are in the order of Wallet() and already doubled: 50 coins give 100. Two offline hours
    // become four, at the least rate of 3000 an hour 12000. The last three rows must leave all six
    // balances alone.
    const std::pair<RewardData, std::vector<int>> doubledGains[] = {
        {{GoodIDs::Money, 50}, {100, 0, 0, 0, 0, 0}},
        {{GoodIDs::Gem, 1}, {0, 2, 0, 0, 0, 0}},
        {{GoodIDs::Diamond, 2}, {0, 0, 4, 0, 0, 0}},
        {{GoodIDs::ZhuangBeiMoney, 3}, {0, 0, 0, 6, 0, 0}},
        {{GoodIDs::SilverKey, 4}, {0, 0, 0, 0, 8, 0}},
        {{GoodIDs::GoldenKey, 5}, {0, 0, 0, 0, 0, 10}},
        {{GoodIDs::OfflineRewardOneHourMoney, 2}, {12000, 0, 0, 0, 0, 0}},
        {{GoodIDs::YeKe, 10}, {0, 0, 0, 0, 0, 0}},
        {{RewardType::Good, 99, 10}, {0, 0, 0, 0, 0, 0}},
        {{RewardType::Draw, 4, 10}, {0, 0, 0, 0, 0, 0}}};
    for (const auto& [reward, gains] : doubledGains) {
        // Balances carry over from one case to the next, so each expectation starts from the
        // wallet as it is now.
        std::vector<int> expected = Wallet();
        std::ranges::transform(expected, gains, expected.begin(), std::plus());
        Claim(reward, true);
        EXPECT_EQ(Wallet(), expected) << ToJsonText(reward);
    }
}

TEST_F(RewardTest, IncomeIsReportedAndOnlySomeGoodsFly) {
    // Starting the app before recording keeps events of its start out of the list.
    App::Instance();
    const Lines& events = RecordAnalytics();
    std::vector<GoodIDs> flights;
    RewardClaimHandle::OnShowAnim().Subscribe(Owner(), [&](GoodIDs goods) { flights.push_back(goods); });
    Claim({GoodIDs::Money, 50}, true);
    EXPECT_THAT(events, ElementsAre("Coin_Get_Pos pos=Shop", "SourceCurrency Coin 100 Game Shop"));
    for (const GoodIDs goods : {GoodIDs::Gem, GoodIDs::Diamond, GoodIDs::DianChi}) Claim({goods, 1});
    Claim({RewardType::Draw, 4, 1});
    RewardClaimHandle::ClaimReward({GoodIDs::Money, 1}, GetRewardWay::Task, false, false);
    // The gem and the draw don't fly, and the second claim of money doesn't because its last
    // argument turns the animation off.
    EXPECT_THAT(flights, ElementsAre(GoodIDs::Money, GoodIDs::Diamond, GoodIDs::DianChi));
}

TEST_F(RewardTest, HugeRewardsStopAtTheLargestBalance) {
    for (const GoodIDs goods : {GoodIDs::Money, GoodIDs::OfflineRewardOneHourMoney}) {
        App::Instance().CurrencyModel.Coin.SetValue(5);
        // Doubling this count, or multiplying it by an hourly rate, exceeds an int. The balance
        // must stop at INT_MAX instead of wrapping round.
        Claim({goods, INT_MAX - 1}, true);
        EXPECT_EQ(App::Instance().CurrencyModel.Coin.Value(), INT_MAX);
    }
}

TEST_F(RewardTest, RemovingAdsNeedsNoCountAndHidesTheBanner) {
    RecordingAds& ads = RecordingAds::Install();
    ads.ShowBanner();
    // A count of 0 still takes effect, since this reward is a switch and not an amount.
    Claim({GoodIDs::RemoveAD, 0});
    EXPECT_TRUE(App::Instance().Model.IsAdRemoved.Value());
    EXPECT_FALSE(ads.IsBannerShowing());
}

TEST_F(RewardTest, EquipmentIsOnePieceWhoseCountIsItsQuality) {
    // The 3 becomes Quality3, and doubling neither adds a second piece nor raises the quality.
    Claim({RewardType::Equip, 14, 3}, true);
    EXPECT_THAT(GetSystem<EquipSystem>().GetSortEquipsInBag(),
                ElementsAre(Pointee(Equip{14, 1, EquipType::Armor, EquipQuality::Quality3})));
}

TEST_F(RewardTest, DataMayNameGoods) {
    // The short form uses the name of the goods as the key and the count as its value.
    EXPECT_THAT(
        FromJsonText<std::vector<RewardData>>(R"([{"Money": 50}, {"Type": "Equip", "GoodsID": 2, "Count": 3}])"),
        ElementsAre(RewardData(GoodIDs::Money, 50), RewardData(RewardType::Equip, 2, 3)));
}

TEST_F(RewardTest, APendingCreditIsMadeExactlyOnce) {
    const int start = Wallet()[0];
    const auto gained = [start] { return Wallet()[0] - start; };
    // Owe returns the action that pays. The amounts 1, 10 and 100 let the total tell which credits
    // were paid: 11 means the first two, once each.
    const auto owe = [](int coins) { return PendingCredit::Owe([coins] { Claim({GoodIDs::Money, coins}); }); };

    const Action byAnimation = owe(1);
    const Action bySceneChange = owe(10);
    Play(1);
    EXPECT_EQ(gained(), 0);
    // Time alone pays nothing; the first call does, and the second finds the credit already made.
    byAnimation();
    byAnimation();
    EXPECT_EQ(gained(), 1);
    // A scene change pays what is still owed, so calling bySceneChange later adds nothing.
    // Quitting does the same for the 100 below.
    LoadObjects("[]");
    EXPECT_EQ(gained(), 11);
    bySceneChange();
    const Action byQuitting = owe(100);
    Restart();
    EXPECT_EQ(gained(), 111);
    byQuitting();
    EXPECT_EQ(gained(), 111);
}

TEST_F(RewardTest, BatteriesPassTheCapAndExperienceReachesThePlayer) {
    PersistenceData<int>& lives = GetSystem<JiJiaLifeSystem>().LifeCount;
    // All five batteries count, 148 to 153, rather than being cut at the cap.
    lives.SetValue(148);
    Claim({GoodIDs::DianChi, 5});
    EXPECT_EQ(lives.Value(), 153);
    Claim({GoodIDs::PlayerExp, 30}, true);
    EXPECT_EQ(GetSystem<PlayerLevelSystem>().GetTotalExp(), 60);
}

TEST_F(RewardTest, OfflineHoursPayTheBasesOwnRateOnceItIsAboveTheLeast) {
    GetSystem<RobotSystem>().UnlockRobotCount.SetValue(1);
    for (const BuildingType type : {BuildingType::KuangJing, BuildingType::TaiChe}) {
        BuildingData building;
        building.type = type;
        building.level = 1;
        GetSystem<BuildingSystem>().AddBuilding(building);
    }
    OfflineRewardConfig::Instance().offlineRewardPer = 100;
    const int rate = OfflineRewardSystem::GetOfflineRewardByTime(60);
    // At or below 3000 the least rate would be paid, and the claim couldn't show that the base's
    // own rate is used.
    ASSERT_GT(rate, 3000);
    const int before = Wallet()[0];
    Claim({GoodIDs::OfflineRewardOneHourMoney, 2});
    EXPECT_EQ(Wallet()[0] - before, 2 * rate);
}

} // namespace
} // namespace kelp
