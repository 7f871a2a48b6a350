#pragma once

#include "core/ads/IAD.h"

namespace kelp {

/// A back-end for development that only remembers what should be showing. Its full-screen ads never answer.
class EditorADDelegate : public IAD {
public:
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShowing() override { return _isBannerShow; }
    void ShowInterstitialAds(const std::string& pos, ADCallback callBack) override;
    void ShowRewardedAd(const std::string& pos, ADCallback callBack) override;
    bool IsInterstitialReady() override { return true; }
    bool IsRewardedAdReady() override { return true; }
    void ShowMRec() override;
    void HideMRec() override;
    bool IsMRecShowing() override { return _isMRecShow; }

private:
    bool _isBannerShow = false;
    bool _isMRecShow = false;
};

} // namespace kelp
