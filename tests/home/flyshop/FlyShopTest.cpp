#include "core/app/App.h"
#include "drive/Target.h"
#include "engine/base/Format.h"
#include "engine/device/SaveStore.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "home/actor/BagSystem.h"
#include "home/actor/BuildActorManager.h"
#include "home/actor/GameActor.h"
#include "home/flyshop/FlyShopConfig.h"
#include "home/flyshop/FlyShopSystem.h"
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

/// Where the blocks of the flying shop's stores lie, in centimetres, in a fixed order.
std::vector<std::array<long, 4>> GiftPlaces() {
    std::vector<std::array<long, 4>> places;
    for (const auto& [goods, name] : {std::pair{1L, "Gifts/Crystal"}, {2L, "Gifts/Steel"}, {3L, "Gifts/Titanium"}}) {
        for (const SceneObject* block : Target::Path(name).Objects()) {
            const Vec3 at = block->GetTransform().Position() * 100.0f;
            places.push_back({goods, std::lround(at.x), std::lround(at.y), std::lround(at.z)});
        }
    }
    std::ranges::sort(places);
    return places;
}

TEST_F(FlyShopTest, TheGiftStoresKeepTheirBlocksOverRestartsButNotTheOnesTaken) {
    Preset("mid");
    std::string bag; // 58 crystals, so that the rover has room for two blocks more
    for (int i = 0; i < BagSystem::MaxH * BagSystem::MaxW - 2; ++i)
        bag += std::string(i ? "," : "") + R"({"itemID":1})";
    Do("preset string:BagSystem_BagResourceDataStr '{\"target\":[" + bag + "]}'");
    StartAtHome();
    EXPECT_THAT(GiftPlaces(), testing::IsEmpty());
    FlyShopConfig::Instance().GetConfigByID(2)->allRewards = {
        {{{GoodIDs::YeKe, 3}, {GoodIDs::GangCai, 5}, {GoodIDs::TaiKuai, 2}}}};
    Do(R"(clock +5m
          wait until count TradingPost/FlyingShop == 1 within 6
          wait 4
          drive to TradingPost/AdButton
          wait until saved int:FlyShopSystem_claimFlyShopCount == 1 within 1
          wait 1
          expect count Gifts/Crystal == 3
          expect count Gifts/Steel == 5
          expect count Gifts/Titanium == 2)");
    const auto paid = GiftPlaces();
    Do("quit");
    StartAtHome();
    EXPECT_EQ(GiftPlaces(), paid);

    Do("drive to Gifts/SteelStore\nwait 1\nexpect count Gifts/Steel == 3");
    const auto left = GiftPlaces();
    Do("quit");
    StartAtHome();
    EXPECT_EQ(GiftPlaces(), left);
    EXPECT_EQ(GetSystem<BagSystem>().GetResources(GoodIDs::GangCai).size(), 2);
}

/// The save as a kill would leave it now: each frame is stored whole as it ends.
SaveValues SaveAsItStands() {
    SaveValues save;
    for (const std::string& key : SaveStore::Current().Keys()) save[key] = *SaveStore::Current().Find(key);
    return save;
}

// The gift is 56 blocks and coins; its blocks land one by one for 3.3 s. A kill at any moment after the claim must
// find the whole gift in the stores and the wallet when the game starts again, and the free claim spent.
TEST_F(FlyShopTest, AKillWhileTheGiftDropsKeepsTheWholeGiftOnce) {
    const std::pair<std::string, int> gift[] = {{"Crystal", 32}, {"Steel", 16}, {"Titanium", 8}};
    for (const double killedAfter : {0.0, 0.5, 1.8, 3.0, 5.0}) {
        SCOPED_TRACE(Format("killed {0} s after the claim", killedAfter));
        SaveStore::Current().DeleteAll();
        Preset("mid");
        StartAtHome();
        FlyShopConfig::Instance().GetConfigByID(2)->allRewards = {
            {{{GoodIDs::YeKe, 32}, {GoodIDs::GangCai, 16}, {GoodIDs::Money, 150}, {GoodIDs::TaiKuai, 8}}}};
        Do(R"(clock +5m
              wait until count TradingPost/FlyingShop == 1 within 6
              wait 4
              drive to TradingPost/AdButton
              wait until saved int:FlyShopSystem_claimFlyShopCount == 1 within 1)");
        driver.Play(killedAfter);
        const SaveValues killed = SaveAsItStands();
        Do("quit");
        SaveStore::Current().DeleteAll();
        for (const auto& [key, value] : killed) SaveStore::Current().Set(key, value);
        StartAtHome();
        Do("wait 4");
        for (const auto& [name, count] : gift) EXPECT_EQ(Target::Path("Gifts/" + name).Objects().size(), count) << name;
        EXPECT_EQ(App::Instance().CurrencyModel.Coin.Value(), 1280 + 150);
        EXPECT_EQ(GetSystem<FlyShopSystem>().claimFlyShopCount.Value(), 1);
        Do("quit");
    }
}

TEST_F(FlyShopTest, EveryLevelOfTheHubHasItsOwnOffers) {
    Preset("finished");
    BuildingData& hub = *GetSystem<BuildingSystem>().GetBuildingData(BuildingType::MuBao, 0);
    for (hub.level = 1; hub.level <= GetSystem<BuildingSystem>().GetBuildingMaxLevel(hub.type); ++hub.level) {
        const FlyShopData* row = FlyShopConfig::Instance().FindFlyShopData();
        EXPECT_TRUE(row && row->unlockCondition.Level == hub.level && !row->allRewards.empty()) << hub.level;
    }
}

// A rover that picks up the flying shop's crystals with its end over the button beside them is on the store only:
// the button asks for no ad.
TEST_F(FlyShopTest, PickingFromTheGiftStoreBesideTheButtonAsksForNoAd) {
    Preset("mid");
    Do("preset int:BuildingModel_FlyShopStoreRemainCount_YeKe 3\npreset int:FlyShopSystem_claimFlyShopCount 1");
    StartAtHome();
    RecordingAds& ads = RecordingAds::Install();
    Do(R"(clock +5m
          wait until count TradingPost/FlyingShop == 1 within 6
          wait 4
          expect visible TradingPost/AdButton
          drive at -3.2 31.7)");
    Transform& rover = BuildActorManager::Instance().GetActiveActor()->GetTransform();
    rover.SetEuler({0, 0, 0}); // facing the button, its front half over it
    Do("wait 1\nexpect count Gifts/Crystal == 0");
    EXPECT_EQ(ads.shown, Lines{});
    const Outline& button = Scene::Current().Find("Buildings/TradingPost/AdButton")->Get<Collider>().GetOutline();
    EXPECT_TRUE(rover.Object().Get<Collider>().GetOutline().Overlaps(button)) << "it is not over the button";
}

} // namespace
} // namespace kelp
