#pragma once

#include "core/ads/IAD.h"

namespace kelp {

/// The game's ad back-end: hands each request to the ad mediation.
class AdMediationDelegate : public IAD {
public:
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShowing() override;
    void ShowInterstitialAds(const std::string& pos, ADCallback callBack) override;
    void ShowRewardedAd(const std::string& pos, ADCallback callBack) override;
    bool IsInterstitialReady() override;
    bool IsRewardedAdReady() override;
    void ShowMRec() override;
    void HideMRec() override;
    bool IsMRecShowing() override { return _isMRecShowing; }

private:
    bool _isMRecShowing = false;
};

} // namespace kelp
