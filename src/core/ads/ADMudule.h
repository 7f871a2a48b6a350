#pragma once

#include "core/ads/IAD.h"
#include "engine/base/Enum.h"

namespace kelp {

// Placements of rewarded ads and of interstitials. They are passed by name: EnumName(RewardPos::FlyShop).
KELP_ENUM(RewardPos, Fail, WinDouble, FlyShop, BuyProp, FreshSkills, UnlockMoreSkill, PlayerRelife, GameWin, BuyLife,
          ShopCJBX, ShopExchange, OfflineReward, NewPlayerTask);
KELP_ENUM(InsertPos, NextLevel, Restart, FailRestart, BuildAuto, Replace, FightEndWin, FightEndFail);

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
};

} // namespace kelp
