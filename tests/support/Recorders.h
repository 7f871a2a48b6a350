#pragma once

#include <string>
#include <vector>

#include "core/ads/IAD.h"
#include "core/purchases/IAP.h"

// Back-ends and listeners that write down what the game asks of them. Each lasts until the run ends.
namespace kelp {

using Lines = std::vector<std::string>;

/// The lines logged from now on.
Lines& RecordLog();

/// The analytics calls from now on, in place of every sink: "WatchAd1", "Coin_Get_Pos pos=Shop", "Life_Use value=#5"
/// (a number sent as one), "SourceCurrency Coin 100 Game Shop".
Lines& RecordAnalytics();

/// An ad back-end whose full-screen ads stay up until the test finishes them.
class RecordingAds : public IAD {
public:
    static RecordingAds& Install();

    /// Answers the ad that is up.
    void Finish(bool success);

    void ShowBanner() override { isBannerShowing = true; }
    void HideBanner() override { isBannerShowing = false; }
    bool IsBannerShowing() override { return isBannerShowing; }
    void ShowInterstitialAds(const std::string& pos, ADCallback callBack) override;
    void ShowRewardedAd(const std::string& pos, ADCallback callBack) override;
    bool IsInterstitialReady() override { return isReady; }
    bool IsRewardedAdReady() override { return isReady; }
    void ShowMRec() override { isMRecShowing = true; }
    void HideMRec() override { isMRecShowing = false; }
    bool IsMRecShowing() override { return isMRecShowing; }

    Lines shown; // "Interstitial BuildAuto", "Rewarded FlyShop"
    bool isReady = true;

private:
    ADCallback waiting;
    bool isBannerShowing = false;
    bool isMRecShowing = false;
};

/// A purchase back-end whose purchases stay open until the test finishes them.
class RecordingStore : public IAP {
public:
    static RecordingStore& Install();

    /// Answers the open purchase.
    void Finish(bool success);

    void Purchase(const IAPItemData& data, PurchaseCallback onCompleted) override;
    std::string GetLocalPriceStr(const std::string&, const std::string& originPrice) override { return originPrice; }
    void RestoreTransactions() override { ++restores; }

    Lines purchases; // store identifiers
    int restores = 0;

private:
    PurchaseCallback waiting;
};

} // namespace kelp
