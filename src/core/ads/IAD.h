#pragma once

#include <functional>
#include <string>

namespace kelp {

/// Told true when the ad was shown and closed, false when none was shown. May be empty.
using ADCallback = std::function<void(bool)>;

/// An ad back-end. An MREC is the large rectangular banner; `pos` names the placement.
class IAD {
public:
    virtual ~IAD() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShowing() = 0;
    virtual void ShowInterstitialAds(const std::string& pos, ADCallback callBack) = 0;
    virtual void ShowRewardedAd(const std::string& pos, ADCallback callBack) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowMRec() = 0;
    virtual void HideMRec() = 0;
    virtual bool IsMRecShowing() = 0;
};

} // namespace kelp
