#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/base/Json.h"

namespace kelp {

class Sprite;
struct Rect;

/// The game's door to the outside services. No rule waits for them: a call made before a service is ready falls
/// back, and the remote switches keep their saved values until a fetch succeeds.
class SDKManager {
public:
    using Done = std::function<void(bool success)>;

    /// Starts every service, once in a run.
    static void InitSDK();

    // Ads (services/ads/SDKManagerAds.cpp). `pos` names the placement, for the analytics.
    static bool IsInterstitialReady();
    static bool IsRewardedAdReady();
    /// Answers false at once when none is loaded.
    static void ShowInterstitialAds(const std::string& pos, Done callback);
    /// For a rewarded ad that is loaded.
    static void ShowRewardedAd(Done callback);
    /// Waits up to ten seconds for a rewarded ad to load, then takes an interstitial in its place or gives up.
    static void ShowRewardAndRetry(const std::string& pos, Done callback);
    static void ShowBanner();
    static void ShowBannerAsync();
    static void HideBanner();
    static void ShowMRec();
    static void HideMRec();
    static Rect GetMRecLayout();
    static float GetScreenDensity();
    /// The MRec's height in pixels.
    static float GetShowMRecDisBottom();
    // Ads closed since the install.
    static int GetShowADInterCount();
    static void AddShowADInterCount();
    static int GetShowADRewardCount();
    static void AddShowADRewardCount();
    /// Whether this build leaves the automatic ads out. None does: their rules decide.
    static bool NoAutoAD() { return false; }

    // Where the install came from
    static bool IsOrganicInstall() { return GetAttributionOrganicInstallStatus(); }
    static bool GetAttributionOrganicInstallStatus();
    static void SetAttributionOrganicInstallStatus(bool organic);
    static void SetAttributionNonOrganicInstall();
    /// Raised with false when the install turns out not to be organic.
    static Event<bool>& OnOrganicInstallValueChange();
    /// `ret`: the install is organic, or came from a known ad network.
    static void AttributionConversionDataCallBack(bool ret, const std::string& referrerId);
    static void AttributionLinkCallBack(const std::string& link);
    static void AttributionGenerateInviteLink(const std::string& userName, const std::string& userId);

    // Sharing
    /// Shares the player's invite link.
    static void NativeShare(Done callback);
    static void NativeShare(const std::string& shareLink, Done callback);
    static void NativeShare(const std::string& shareText, const std::string& shareLink, const std::string& titleText,
                            Done callback);
    static void GetSocialProfile(std::function<void(const Json&)> callback);
    static void GetSocialPicture(std::function<void(const Sprite&)> callback);

private:
    static void InitAttributionCallBack();
    static void CheckMoreRewardADStateAsync(const std::string& pos, Done callback, int waitMilliseconds);
    static void CheckMRecLayoutAsync();
};

/// Where a phone would ask for leave to track the player; a desktop has nothing to ask.
class AppTrackingTransparencyManager : public ComponentSingleton<AppTrackingTransparencyManager> {};

} // namespace kelp
