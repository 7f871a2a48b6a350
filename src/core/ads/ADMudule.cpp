/*
 * Decides whether an ad may show, passes the request to IADDelegate, and wraps the caller's
 * callback so that a watched ad is counted first. The outcome comes back through that wrapper,
 * which updates GameStatic, raises the run's events and then tells the caller.
 */
#include "core/ads/ADMudule.h"

#include "core/ads/IADDelegate.h"
#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"

namespace kelp {
namespace {

// Kept per run through PerRun, so subscribers of one run do not hear the ads of another.
struct AdEvents {
    Event<> interstitialShowing, interstitialWatched, interstitialAtHomeWatched, rewardedAdWatched;
};

AdEvents& Events() {
    return PerRun<AdEvents>();
}

bool CanShowInterstitial() {
    return ADMudule::IsInterstitialReady() && ADMudule::CanShowAutoAD();
}

void CountInterstitial() {
    App::Instance().GameStatic.WatchADPlus();
    Events().interstitialWatched.Raise();
}

// Leaves GameStatic alone, since CountInterstitial has already counted the same ad there.
void CountInterstitialAtHome() {
    Events().interstitialAtHomeWatched.Raise();
}

void CountRewardedAd() {
    App::Instance().GameStatic.WatchADPlus();
    Events().rewardedAdWatched.Raise();
}

/// A completion that does the bookkeeping of a watched ad before the caller hears of it.
ADCallback Counting(void (*count)(), ADCallback onCompleted) {
    return [count, onCompleted = std::move(onCompleted)](bool success) {
        // An ad that was not shown skips the count, but the caller is still told false.
        if (success) count();
        Invoke(onCompleted, success);
    };
}

} // namespace

KELP_NEEDS(AdNeeds);

bool ADMudule::CanShowAutoAD() {
    return GetSystem<RemoteControlSystem>().CanShowAutoAD.Value() && Needs<AdNeeds>().autoAdsUnlocked() &&
           !App::Instance().Model.IsAdRemoved.Value();
}

void ADMudule::ShowBanner() {
    if (CanShowAutoAD()) IADDelegate::ShowBanner();
}
void ADMudule::HideBanner() {
    IADDelegate::HideBanner();
}
bool ADMudule::IsBannerShowing() {
    return IADDelegate::IsBannerShowing();
}

void ADMudule::ShowMRec() {
    if (CanShowAutoAD()) IADDelegate::ShowMRec();
}
void ADMudule::HideMRec() {
    IADDelegate::HideMRec();
}

// When automatic ads are not allowed the MRec stays away, yet the banner is hidden all the same.
void ADMudule::ShowMRecAndHideBanner() {
    ShowMRec();
    HideBanner();
}

void ADMudule::ShowBannerAndHideMRec() {
    ShowBanner();
    HideMRec();
}

bool ADMudule::IsInterstitialReady() {
    return IADDelegate::IsInterstitialReady();
}
bool ADMudule::IsRewardedAdReady() {
    return IADDelegate::IsRewardedAdReady();
}

void ADMudule::ShowInterstitialAds(const std::string& pos, ADCallback onCompleted) {
    if (!CanShowInterstitial()) return Invoke(onCompleted, false);
    // Raised before the back-end is asked, so listeners hear it even if the ad then answers false.
    Events().interstitialShowing.Raise();
    IADDelegate::ShowInterstitialAds(pos, Counting(CountInterstitial, std::move(onCompleted)));
}

void ADMudule::ShowInterstitialAdsBuilding(const std::string& pos, ADCallback onCompleted) {
    // The wrappers nest: on success CountInterstitial runs first, then CountInterstitialAtHome,
    // then the caller's callback. If the ad is refused, the false passes through and neither
    // counts.
    ShowInterstitialAds(pos, Counting(CountInterstitialAtHome, std::move(onCompleted)));
}

void ADMudule::ShowRewardedAd(const std::string& pos, ADCallback onCompleted) {
    // Checks neither CanShowAutoAD nor readiness; a caller that cares asks IsRewardedAdReady
    // first.
    IADDelegate::ShowRewardedAd(pos, Counting(CountRewardedAd, std::move(onCompleted)));
}

Event<>& ADMudule::OnInterstitialShowing() {
    return Events().interstitialShowing;
}
Event<>& ADMudule::OnInterstitialWatched() {
    return Events().interstitialWatched;
}
Event<>& ADMudule::OnInterstitialAtHomeWatched() {
    return Events().interstitialAtHomeWatched;
}
Event<>& ADMudule::OnRewardedAdWatched() {
    return Events().rewardedAdWatched;
}

} // namespace kelp
