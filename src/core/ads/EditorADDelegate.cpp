/*
 * Keeps the banner and MRec state in two flags and logs the MRec's changes.
 */
#include "core/ads/EditorADDelegate.h"

#include "engine/base/Log.h"

namespace kelp {

void EditorADDelegate::ShowBanner() {
    _isBannerShow = true;
}
void EditorADDelegate::HideBanner() {
    _isBannerShow = false;
}

// The callback is dropped uncalled, so ADMudule counts nothing and its caller hears nothing.
void EditorADDelegate::ShowInterstitialAds(const std::string&, ADCallback) {}
void EditorADDelegate::ShowRewardedAd(const std::string&, ADCallback) {}

void EditorADDelegate::ShowMRec() {
    _isMRecShow = true;
    Log::Info("Show MRec");
}

void EditorADDelegate::HideMRec() {
    _isMRecShow = false;
    Log::Info("Hide MRec");
}

} // namespace kelp
