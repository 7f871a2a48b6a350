#pragma once

#include <memory>

#include "core/ads/IAD.h"

namespace kelp {

/// Holds the run's ad back-end, made on first use, and forwards to it.
class IADDelegate {
public:
    /// For tests and tools: takes the place of the game's back-end.
    static void Install(std::unique_ptr<IAD> backEnd);

    static void ShowBanner() { Delegate().ShowBanner(); }
    static void HideBanner() { Delegate().HideBanner(); }
    static bool IsBannerShowing() { return Delegate().IsBannerShowing(); }
    static void ShowInterstitialAds(const std::string& pos, ADCallback callBack) {
        Delegate().ShowInterstitialAds(pos, std::move(callBack));
    }
    static void ShowRewardedAd(const std::string& pos, ADCallback callBack) {
        Delegate().ShowRewardedAd(pos, std::move(callBack));
    }
    static bool IsInterstitialReady() { return Delegate().IsInterstitialReady(); }
    static bool IsRewardedAdReady() { return Delegate().IsRewardedAdReady(); }
    static void ShowMRec() { Delegate().ShowMRec(); }
    static void HideMRec() { Delegate().HideMRec(); }
    static bool IsMRecShowing() { return Delegate().IsMRecShowing(); }

private:
    static IAD& Delegate();
};

} // namespace kelp
