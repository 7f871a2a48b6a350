/*
 * Decides when ads, banners and MRec views are shown, passes the showing itself to
 * AdMediationManager and reports steps to StaticModule. The longest path is ShowRewardAndRetry: it
 * shows a ready rewarded ad at once, or else opens the loading dialog and lets
 * CheckMoreRewardADStateAsync poll. The polling ends in a rewarded ad or, after the last try, in
 * ShowInterstitialInstead. The try count lives in the per-run RewardedWait, outside the call
 * chain, so a new wait has to reset it first. The interstitial and reward show counts are kept in
 * Storage instead.
 */
#include "core/ads/ADMudule.h"
#include "core/analytics/StaticModule.h"
#include "core/save/Storage.h"
#include "services/SDKConst.h"
#include "services/SDKManager.h"
#include "services/ads/ADLoadingDialog.h"
#include "services/ads/AdMediationManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/FloatingWindow.h"

namespace kelp {
namespace {

constexpr int PollMilliseconds = 1000;
// With PollMilliseconds this gives a wait of about ten seconds: the checks come after 1, 2 and so
// on up to 10 seconds.
constexpr int MostPolls = 10;
constexpr int ViewSettleMilliseconds = 500;
constexpr float LeastMRecHeight = 100; // points; a lower one has not been laid out yet
constexpr float UsualMRecHeight = 250; // points

struct RewardedWait {
    int moreRewardADTryCount = 0;
};

void AfterMilliseconds(int milliseconds, Action action) {
    // The cast comes before the division, so 500 gives 0.5 seconds; dividing as integers would
    // give 0.
    After(Owner(), Wait::RealSeconds(static_cast<float>(milliseconds) / 1000), std::move(action));
}

void CountUnder(const char* key) {
    Storage::Instance().SetInt(key, Storage::Instance().GetInt(key) + 1);
}

void CloseLoadingScreen() {
    // Does nothing once the dialog is inactive, so it can be called at either end of the wait.
    if (DialogManager::Instance().IsActive<ADLoadingDialog>()) GetDialog<ADLoadingDialog>().Deactivate();
}

/// The player asked for this ad, so the rules for automatic interstitials do not apply.
void ShowInterstitialInstead(ADCallback callback) {
    StaticModule::ADInsertitialTriger(EnumName(InsertPos::Replace));
    if (SDKManager::IsInterstitialReady()) {
        StaticModule::RewardLoadingReplace();
        return AdMediationManager::Instance().ShowInterstitialAds(std::move(callback));
    }
    // Two records are made because two things failed: the interstitial had nothing to show, and
    // the wait for a reward ended empty. The player sees a message, and the caller still gets its
    // answer, false.
    StaticModule::ADInsertitialNo();
    StaticModule::RewardLoadingNo();
    FloatingWindow::Instance().Show(LocalizationManager::GetTextByTag("video_not_ready"));
    Invoke(callback, false);
}

} // namespace

bool SDKManager::IsInterstitialReady() {
    // A manager that does not exist counts as not ready.
    const AdMediationManager* ads = AdMediationManager::Existing();
    return ads && ads->IsInterstitialReady();
}

bool SDKManager::IsRewardedAdReady() {
    const AdMediationManager* ads = AdMediationManager::Existing();
    return ads && ads->IsRewardedAdReady();
}

void SDKManager::ShowInterstitialAds(const std::string& pos, Done callback) {
    // The trigger is recorded before the check, so it also counts the requests that end with no
    // ad.
    StaticModule::ADInsertitialTriger(pos);
    if (!IsInterstitialReady()) {
        StaticModule::ADInsertitialNo();
        return Invoke(callback, false);
    }
    StaticModule::WatchInsertitialAds(pos);
    AdMediationManager::Instance().ShowInterstitialAds(std::move(callback));
}

void SDKManager::ShowRewardedAd(Done callback) {
    AdMediationManager* ads = AdMediationManager::Existing();
    // Without a manager the callback does not run. ShowRewardAndRetry and the polling come here
    // only after IsRewardedAdReady, which is false without one.
    if (!ads) return;
    ads->ShowRewardedAd([callback](bool success) {
        Invoke(callback, success);
        success ? StaticModule::RewardCompleted() : StaticModule::RewardCancel();
    });
}

void SDKManager::ShowRewardAndRetry(const std::string& pos, Done callback) {
    StaticModule::RewardTriger(pos);
    if (IsRewardedAdReady()) {
        StaticModule::WatchRewardAds(pos);
        return ShowRewardedAd(std::move(callback));
    }
    StaticModule::RewardLoading();
    GetDialog<ADLoadingDialog>().Activate();
    // The count still holds the last wait's value. Left at 10, it would become 11 at the first
    // poll, and the wait would give up after one second instead of ten.
    PerRun<RewardedWait>().moreRewardADTryCount = 0;
    CheckMoreRewardADStateAsync(pos, std::move(callback), PollMilliseconds);
}

void SDKManager::CheckMoreRewardADStateAsync(const std::string& pos, Done callback, int waitMilliseconds) {
    // The lambda copies pos and callback, since it runs after this call has returned and a
    // reference to pos could dangle.
    AfterMilliseconds(waitMilliseconds, [=] {
        const int polls = ++PerRun<RewardedWait>().moreRewardADTryCount;
        // Readiness is tested before the limit, so an ad that arrives just in time for the tenth
        // poll is still shown.
        if (IsRewardedAdReady()) {
            StaticModule::RewardLoadingYes();
            StaticModule::WatchRewardAds(pos);
            // The loading dialog stays open until the ad reports its result, and closes before the
            // caller's callback runs.
            ShowRewardedAd([callback](bool success) {
                CloseLoadingScreen();
                Invoke(callback, success);
            });
        } else if (polls >= MostPolls) {
            CloseLoadingScreen();
            ShowInterstitialInstead(callback);
        } else {
            CheckMoreRewardADStateAsync(pos, callback, waitMilliseconds);
        }
    });
}

void SDKManager::ShowBanner() {
    if (AdMediationManager* ads = AdMediationManager::Existing()) ads->ShowBanner();
    Log::Info("ShowBanner");
}

void SDKManager::ShowBannerAsync() {
    AfterMilliseconds(ViewSettleMilliseconds, ShowBanner);
}

void SDKManager::HideBanner() {
    if (AdMediationManager* ads = AdMediationManager::Existing()) ads->HideBanner();
}

void SDKManager::ShowMRec() {
    AdMediationManager* ads = AdMediationManager::Existing();
    if (!ads) return;
    // The position is set first, so the view is already in place when it is shown.
    ads->UpdateMRecPosition(AdPosition::BottomCenter);
    ads->ShowMRec();
}

void SDKManager::HideMRec() {
    if (AdMediationManager* ads = AdMediationManager::Existing()) ads->HideMRec();
    Log::Info("HideMRec");
}

Rect SDKManager::GetMRecLayout() {
    return AdMediationManager::Instance().GetMRecLayout();
}
float SDKManager::GetScreenDensity() {
    return AdMediationManager::Instance().GetScreenDensity();
}

// Gives the view's height times the screen density. At density 2, a height of 250 gives 500; a
// height of 60 is below the least, so the usual 250 stands in and the result is again 500. In that
// case another layout query is scheduled, but this call does not wait for it.
float SDKManager::GetShowMRecDisBottom() {
    const float height = GetMRecLayout().Size().y;
    Log::Info("MRec height:{0},density:{1}", height, GetScreenDensity());
    if (height >= LeastMRecHeight) return GetScreenDensity() * height;
    CheckMRecLayoutAsync();
    return GetScreenDensity() * UsualMRecHeight;
}

void SDKManager::CheckMRecLayoutAsync() {
    AfterMilliseconds(ViewSettleMilliseconds, GetMRecLayout);
}

int SDKManager::GetShowADInterCount() {
    return Storage::Instance().GetInt(SDKConst::ShowADInterCountKey);
}
void SDKManager::AddShowADInterCount() {
    CountUnder(SDKConst::ShowADInterCountKey);
}
int SDKManager::GetShowADRewardCount() {
    return Storage::Instance().GetInt(SDKConst::ShowADRewardCountKey);
}
void SDKManager::AddShowADRewardCount() {
    CountUnder(SDKConst::ShowADRewardCountKey);
}

} // namespace kelp
