#include "home/flyshop/FlyShopConfig.h"
#include "home/records/BuildingSystem.h"
#include "support/PlayTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using FlyShopTest = PlayTest;

TEST_F(FlyShopTest, ItWaitsForAnAdSurvivesAFailedOneAndPaysForOneThatOutlastsItsStay) {
    Preset("mid");
    Do("preset int:FlyShopSystem_claimFlyShopCount 1");
    StartAtHome();
    FlyShopConfig::Instance().GetConfigByID(2)->allRewards = {{{{GoodIDs::TaiKuai, 2}, {GoodIDs::Money, 100}}}};
    RecordingAds& ads = RecordingAds::Install();
    ads.isReady = false;
    Do("clock +5m\nwait 5\nexpect count TradingPost/FlyingShop == 0");
    ads.isReady = true;
    Do("wait 7\ndrive to TradingPost/AdButton\nwait 1");
    ads.Finish(false);
    Do("wait 1\nexpect visible TradingPost/Offer/Card");
    EXPECT_EQ(ads.shown, Lines{"Rewarded FlyShop"});

    Do("tap 0.5,0.3\nwait 0.2\nclock +1m\nwait 2\nexpect hidden TradingPost/Offer/Card");
    ads.Finish(true);
    Do(R"(wait 2
          expect saved int:AppCurrencyModel_Coin == 1380
          expect count Gifts/Titanium == 2
          wait 2
          expect count TradingPost/FlyingShop == 0
          expect saved int:FlyShopSystem_claimFlyShopCount == 2)");
}

TEST_F(FlyShopTest, EveryLevelOfTheHubHasItsOwnOffers) {
    Preset("finished");
    BuildingData& hub = *GetSystem<BuildingSystem>().GetBuildingData(BuildingType::MuBao, 0);
    for (hub.level = 1; hub.level <= GetSystem<BuildingSystem>().GetBuildingMaxLevel(hub.type); ++hub.level) {
        const FlyShopData* row = FlyShopConfig::Instance().FindFlyShopData();
        EXPECT_TRUE(row && row->unlockCondition.Level == hub.level && !row->allRewards.empty()) << hub.level;
    }
}

} // namespace
} // namespace kelp
