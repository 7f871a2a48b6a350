#include "core/ads/ADMudule.h"

#include "core/ads/IADDelegate.h"
#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"
#include "meta/tasks/TaskSystem.h"
#include "services/ads/ADSystem.h"

namespace kelp {
namespace {

bool CanShowInterstitial() {
    return ADMudule::IsInterstitialReady() && ADMudule::CanShowAutoAD();
}

void CountInterstitial() {
    App::Instance().GameStatic.WatchADPlus();
    GetSystem<ADSystem>().showAutoInsertADCount.Add(1);
    GetSystem<ADSystem>().ResetShowInsertInBuildingTime();
}

void CountInterstitialAtHome() {
    GetSystem<ADSystem>().todayShowInsertInBuildingCount.Add(1);
}

void CountRewardedAd() {
    App::Instance().GameStatic.WatchADPlus();
    GetSystem<TaskSystem>().AddWatchRewardADCount();
    GetSystem<ADSystem>().ResetShowInsertInBuildingTime();
}

/// A completion that does the bookkeeping of a watched ad before the caller hears of it.
ADCallback Counting(void (*count)(), ADCallback onCompleted) {
    return [count, onCompleted = std::move(onCompleted)](bool success) {
        if (success) count();
        Invoke(onCompleted, success);
    };
}

} // namespace

bool ADMudule::CanShowAutoAD() {
    return GetSystem<RemoteControlSystem>().CanShowAutoAD.Value() && GetSystem<ADSystem>().UnlockAutoAD.Value() &&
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
    GetSystem<ADSystem>().ResetShowInsertInBuildingTime();
    IADDelegate::ShowInterstitialAds(pos, Counting(CountInterstitial, std::move(onCompleted)));
}

void ADMudule::ShowInterstitialAdsBuilding(const std::string& pos, ADCallback onCompleted) {
    ShowInterstitialAds(pos, Counting(CountInterstitialAtHome, std::move(onCompleted)));
}

void ADMudule::ShowRewardedAd(const std::string& pos, ADCallback onCompleted) {
    IADDelegate::ShowRewardedAd(pos, Counting(CountRewardedAd, std::move(onCompleted)));
}

} // namespace kelp
