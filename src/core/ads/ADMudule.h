#pragma once

#include <memory>

#include "core/ads/IAD.h"
#include "core/app/Needs.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"

namespace kelp {

// Placements of rewarded ads and of interstitials. They are passed by name: EnumName(RewardPos::FlyShop).
KELP_ENUM(RewardPos, Fail, WinDouble, FlyShop, BuyProp, FreshSkills, UnlockMoreSkill, PlayerRelife, GameWin, BuyLife,
          ShopCJBX, ShopExchange, OfflineReward, NewPlayerTask);
KELP_ENUM(InsertPos, NextLevel, Restart, FailRestart, BuildAuto, Replace, FightEndWin, FightEndFail);

/// What the ads ask of the services and of the system that paces them.
struct AdNeeds {
    /// The game's ad back-end, made on first use unless a test or tool has installed its own.
    Need<std::unique_ptr<IAD>()> backEnd{"AdNeeds.backEnd"};
    /// Whether time played has unlocked the automatic ads, for good.
    Need<bool()> autoAdsUnlocked{"AdNeeds.autoAdsUnlocked"};
};

/// The game's one way to ads: says when automatic ones may show, and counts those watched.
/// A callback may come frames later, so a component wraps it in IfAlive.
class ADMudule {
public:
    /// Allowed by the remote switch, unlocked by time played, and not removed by a purchase.
    static bool CanShowAutoAD();

    // Showing obeys CanShowAutoAD; hiding does not.
    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerShowing();
    static void ShowMRec();
    static void HideMRec();
    static void ShowMRecAndHideBanner();
    static void ShowBannerAndHideMRec();

    static bool IsInterstitialReady();
    static bool IsRewardedAdReady();

    /// Answers false at once unless one is ready and CanShowAutoAD.
    static void ShowInterstitialAds(const std::string& pos, ADCallback onCompleted = {});
    /// The home base's automatic interstitial, which also counts towards the day's.
    static void ShowInterstitialAdsBuilding(const std::string& pos, ADCallback onCompleted = {});
    /// Shows also when ads are removed.
    static void ShowRewardedAd(const std::string& pos, ADCallback onCompleted = {});

    /// Raised as an interstitial is asked to show.
    static Event<>& OnInterstitialShowing();
    // Raised once an ad has been watched, after the analytics' count and before the caller hears; an interstitial
    // at home raises both of its own.
    static Event<>& OnInterstitialWatched();
    static Event<>& OnInterstitialAtHomeWatched();
    static Event<>& OnRewardedAdWatched();
};

} // namespace kelp
