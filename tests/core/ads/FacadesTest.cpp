/*
 * Drives the ad and purchase facades against a recording ad service and store, and checks what is
 * shown, counted and sent to analytics. The tests finish each ad or purchase by hand with Finish.
 * Analytics lines and the caller's answers go into one list, so its order proves which came first.
 */
#include "core/ads/ADMudule.h"
#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"
#include "core/purchases/IAPItemData.h"
#include "core/purchases/IAPModule.h"
#include "services/ads/ADSystem.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using namespace testing;

class FacadesTest : public EngineTest {
protected:
    FacadesTest() { GetSystem<ADSystem>().UnlockAutoAD.SetValue(true); }

    App& app = App::Instance();
    // Members are initialised before the constructor's body runs, so the recorders are installed
    // by the time UnlockAutoAD is set.
    RecordingAds& ads = RecordingAds::Install();
    RecordingStore& store = RecordingStore::Install();
    Lines& events = RecordAnalytics();
    /// Puts the caller's answer among the events, to show which came first.
    ADCallback note = [this](bool success) { events.push_back(Format("answer {0}", success)); };
};

TEST_F(FacadesTest, OnlyRewardedAdsShowWhileAutomaticOnesAreForbidden) {
    for (const bool byPurchase : {false, true}) {
        // Each pass leaves one obstacle: first the remote switch is off, then the switch is on but
        // ads have been removed.
        GetSystem<RemoteControlSystem>().CanShowAutoAD.SetValue(byPurchase);
        app.Model.IsAdRemoved.SetValue(byPurchase);
        ADMudule::ShowBanner();
        ADMudule::ShowMRec();
        ADMudule::ShowInterstitialAds("FightEndWin", note);
        ADMudule::ShowInterstitialAdsBuilding("BuildAuto", note);
        ADMudule::ShowRewardedAd("FlyShop");
    }
    EXPECT_FALSE(ads.IsBannerShowing() || ads.IsMRecShowing());
    // Two interstitial calls in each of two passes give four refusals, and each refusal still
    // reaches the caller.
    EXPECT_EQ(events, Lines(4, "answer False"));
    EXPECT_EQ(ads.shown, Lines(2, "Rewarded FlyShop"));
}

TEST_F(FacadesTest, AdsCountOnlyWhenWatchedAndBeforeTheCallerHears) {
    ads.isReady = false;
    ADMudule::ShowInterstitialAds("FightEndWin", note);
    ads.isReady = true;
    for (const bool success : {false, true}) {
        ADMudule::ShowInterstitialAdsBuilding("BuildAuto", note);
        ads.Finish(success);
    }
    // The first False is the ad that was not ready, the second the one not watched to the end.
    // WatchAd1 comes before its answer.
    EXPECT_THAT(events, ElementsAre("answer False", "answer False", "WatchAd1", "answer True"));
    EXPECT_EQ(ads.shown, Lines(2, "Interstitial BuildAuto"));
    for (const bool success : {false, true}) {
        ADMudule::ShowRewardedAd("FlyShop");
        ads.Finish(success);
    }
    // One interstitial and one rewarded ad were watched, but only the interstitial adds to the two
    // automatic counters below.
    EXPECT_EQ(app.GameStatic.SumWatchAD.Value(), 2);
    EXPECT_EQ(GetSystem<ADSystem>().showAutoInsertADCount.Value(), 1);
    EXPECT_EQ(GetSystem<ADSystem>().todayShowInsertInBuildingCount.Value(), 1);
}

TEST_F(FacadesTest, OnlyAPaidPurchaseAddsToTheSum) {
    const auto buy = [this](IAPPriceType type, float price, bool success) {
        events.clear();
        IAPModule::Purchase({.PriceData = {type, 0, price}, .StoreId = "pack"}, note);
        store.Finish(success);
        // Returns a copy, so the next purchase can clear the list.
        return events;
    };
    const std::string click = "IAP_ClickButton pos=pack";
    const Lines free{click, "answer True", "IAP_Successs_Free_Item pos=pack"};
    EXPECT_THAT(buy(IAPPriceType::Cash, 4.99f, true), ElementsAre(click, "answer True", "IAP_Successs pos=pack"));
    EXPECT_THAT(buy(IAPPriceType::Cash, 4.99f, false), ElementsAre(click, "answer False"));
    // A cash price of -1 counts as free, as does a price in goods, whatever its amount.
    EXPECT_EQ(buy(IAPPriceType::Cash, -1, true), free);
    EXPECT_EQ(buy(IAPPriceType::Goods, 30, true), free);
    // Only the first purchase counts: the failed one, the free one and the 30 goods add nothing.
    EXPECT_FLOAT_EQ(app.Model.PaySum.Value(), 4.99f);
}

} // namespace
} // namespace kelp
