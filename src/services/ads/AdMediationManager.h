#pragma once

#include "core/ads/IAD.h"
#include "core/app/ComponentSingleton.h"
#include "core/config/ScriptableSingleton.h"
#include "standins/ads/AdMediation.h"

namespace kelp {

/// The game's key and units in the ad mediation account.
class AdSettings : public ScriptableSingleton<AdSettings> {
public:
    KELP_FIELDS(SdkKey, InterstitialUnitId, RewardedUnitId, BannerUnitId, MRecUnitId)

    std::string SdkKey;
    std::string InterstitialUnitId;
    std::string RewardedUnitId;
    std::string BannerUnitId;
    std::string MRecUnitId;
};

/// Starts the ad mediation, keeps an interstitial and a rewarded ad loaded, and reports what ads earn.
/// A requester hears once: true when its ad was closed, whatever the player did in it, and false when it did not show.
class AdMediationManager : public ComponentSingleton<AdMediationManager> {
public:
    void Init();

    void InitializeInterstitialAds();
    void LoadInterstitial() { Load(interstitial); }
    void ShowInterstitialAds(ADCallback callback) { Show(interstitial, std::move(callback)); }
    bool IsInterstitialReady() const { return AdMediation::Current().IsReady(interstitial.unit); }

    void InitializeRewardedAds();
    void LoadRewardedAd() { Load(rewarded); }
    void ShowRewardedAd(ADCallback callback) { Show(rewarded, std::move(callback)); }
    bool IsRewardedAdReady() const { return AdMediation::Current().IsReady(rewarded.unit); }

    void InitializeBannerAds();
    void ShowBanner() { SetBannerOpen(true); }
    void HideBanner() { SetBannerOpen(false); }

    void InitializeMRecAds();
    void UpdateMRecPosition(AdPosition position) { AdMediation::Current().MoveView(mrec, position); }
    void UpdateMRecPosition(float x, float y) { AdMediation::Current().MoveView(mrec, Vec2(x, y)); }
    void ShowMRec() { AdMediation::Current().SetViewVisible(mrec, true); }
    void HideMRec() { AdMediation::Current().SetViewVisible(mrec, false); }
    Rect GetMRecLayout() const { return AdMediation::Current().ViewLayout(mrec); }
    float GetScreenDensity() const { return AdMediation::Current().ScreenDensity(); }

    bool IsBannerOpen = false; // the game wants the banner, loaded or not
    bool InitSuccessFlag = false;
    int playRewardADCount = 0; // in this run

private:
    struct FullScreenAd {
        AdUnit unit;
        int retryAttempt = 0; // loads that failed in a row
        ADCallback callBack = {};
    };

    void HandleInitialized();
    void Follow(FullScreenAd& ad, Action countClosed);
    static void Load(const FullScreenAd& ad) { AdMediation::Current().Load(ad.unit); }
    void RetryLater(FullScreenAd& ad);
    static void Show(FullScreenAd& ad, ADCallback callback);
    static void Finish(FullScreenAd& ad, bool wasShown);
    void SetBannerOpen(bool isOpen);

    FullScreenAd interstitial{{AdFormat::Interstitial, AdSettings::Instance().InterstitialUnitId}};
    FullScreenAd rewarded{{AdFormat::Rewarded, AdSettings::Instance().RewardedUnitId}};
    AdUnit banner{AdFormat::Banner, AdSettings::Instance().BannerUnitId};
    AdUnit mrec{AdFormat::MRec, AdSettings::Instance().MRecUnitId};
};

} // namespace kelp
