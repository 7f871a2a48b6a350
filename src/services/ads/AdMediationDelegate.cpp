/*
 * Passes the game's ad requests on to SDKManager. Two answers come from elsewhere: the banner's
 * state is read from AdMediationManager, and the MRec's is a flag kept here.
 */
#include "services/ads/AdMediationDelegate.h"

#include "services/SDKManager.h"
#include "services/ads/AdMediationManager.h"

namespace kelp {

void AdMediationDelegate::ShowBanner() {
    SDKManager::ShowBanner();
}
void AdMediationDelegate::HideBanner() {
    SDKManager::HideBanner();
}

bool AdMediationDelegate::IsBannerShowing() {
    // Asking must work before the manager exists; the banner then counts as hidden.
    const AdMediationManager* ads = AdMediationManager::Existing();
    return ads && ads->IsBannerOpen;
}

void AdMediationDelegate::ShowInterstitialAds(const std::string& pos, ADCallback callBack) {
    SDKManager::ShowInterstitialAds(pos, std::move(callBack));
}

void AdMediationDelegate::ShowRewardedAd(const std::string& pos, ADCallback callBack) {
    SDKManager::ShowRewardAndRetry(pos, std::move(callBack));
}

bool AdMediationDelegate::IsInterstitialReady() {
    return SDKManager::IsInterstitialReady();
}
bool AdMediationDelegate::IsRewardedAdReady() {
    return SDKManager::IsRewardedAdReady();
}

void AdMediationDelegate::ShowMRec() {
    SDKManager::ShowMRec();
    // Records the request, not whether an ad was loaded and drawn.
    _isMRecShowing = true;
}

void AdMediationDelegate::HideMRec() {
    SDKManager::HideMRec();
    _isMRecShowing = false;
}

} // namespace kelp
