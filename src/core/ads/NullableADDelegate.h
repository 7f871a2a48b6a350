#pragma once

#include "core/ads/IAD.h"
#include "engine/base/Event.h"

namespace kelp {

/// A back-end without ads: it shows nothing, and every full-screen ad succeeds at once.
class NullableADDelegate : public IAD {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerShowing() override { return false; }
    void ShowInterstitialAds(const std::string&, ADCallback callBack) override { Invoke(callBack, true); }
    void ShowRewardedAd(const std::string&, ADCallback callBack) override { Invoke(callBack, true); }
    bool IsInterstitialReady() override { return true; }
    bool IsRewardedAdReady() override { return true; }
    void ShowMRec() override {}
    void HideMRec() override {}
    bool IsMRecShowing() override { return false; }
};

} // namespace kelp
