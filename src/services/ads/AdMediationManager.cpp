/*
 * Drives the ad mediation through its events. Init subscribes before it starts the library, and
 * HandleInitialized then sets up the formats, so their first loads wait until the library is
 * ready. A full-screen ad goes round a cycle of load, show, finish and load again, with the
 * requester's callback kept in its FullScreenAd from Show to Finish. The banner is a lasting view
 * that is only shown or hidden.
 */
#include "services/ads/AdMediationManager.h"

#include "core/analytics/StaticModule.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "services/SDKManager.h"
#include "services/analytics/GameEventManagers.h"
#include "services/reach/AttributionManager.h"

namespace kelp {

KELP_SETTINGS(AdSettings);
KELP_COMPONENT(AdMediationManager);

namespace {

constexpr float LongestRetryDelay = 30; // seconds

void ReportRevenue(const AdInfo& ad) {
    StaticModule::ADImpressionRevenue(ad.revenue, ad.networkName, ad.adFormat);
}

} // namespace

void AdMediationManager::Init() {
    if (InitSuccessFlag) return;
    AdMediation& sdk = AdMediation::Current();
    // InitSuccessFlag rises only when the library answers, so Init can run twice before that.
    // Unsubscribing first keeps HandleInitialized from running twice and doubling its
    // subscriptions.
    sdk.OnInitialized.Unsubscribe(this);
    sdk.OnInitialized.Subscribe(this, [this] { HandleInitialized(); });
    sdk.Initialize(AdSettings::Instance().SdkKey, Device::Current().uniqueId, true);
}

void AdMediationManager::HandleInitialized() {
    Log::Info("The ad mediation is ready");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitSuccessFlag = true;
    AttributionManager::Instance().Init();
    GameEventsManager::Init();
    LiveOpsManager::Init();
}

void AdMediationManager::InitializeInterstitialAds() {
    // Subscribed before the load, so that its result cannot be missed.
    Follow(interstitial, SDKManager::AddShowADInterCount);
    LoadInterstitial();
}

void AdMediationManager::InitializeRewardedAds() {
    Follow(rewarded, [this] {
        ++playRewardADCount;
        SDKManager::AddShowADRewardCount();
    });
    AdEvents& events = AdMediation::Current().Events(AdFormat::Rewarded);
    events.OnClicked.Subscribe(this, [] { Log::Info("Rewarded ad clicked"); });
    // The reward is only logged; the requester's answer comes from the closing of the ad, in
    // Follow.
    events.OnRewardReceived.Subscribe(
        this, [](const std::string& label, int amount) { Log::Info("Ad reward:{0},{1}", label, amount); });
    LoadRewardedAd();
}

// The handlers keep a reference to the ad, so it must live as long as they do, as the two members
// do.
void AdMediationManager::Follow(FullScreenAd& ad, Action countClosed) {
    AdEvents& events = AdMediation::Current().Events(ad.unit.format);
    events.OnLoaded.Subscribe(this, [&ad] { ad.retryAttempt = 0; });
    events.OnLoadFailed.Subscribe(this, [this, &ad] { RetryLater(ad); });
    events.OnDisplayed.Subscribe(this, ReportRevenue);
    events.OnDisplayFailed.Subscribe(this, [&ad] { Finish(ad, false); });
    events.OnHidden.Subscribe(this, [&ad, countClosed] {
        // The requester hears before the ad is counted, so a callback that reads playRewardADCount
        // still sees the old number.
        Finish(ad, true);
        countClosed();
    });
}

// The delay doubles with each failure in a row: 2, 4, 8 and 16 seconds, then 30 instead of 32. A
// successful load sets the count back to 0.
void AdMediationManager::RetryLater(FullScreenAd& ad) {
    Delay(std::min(LongestRetryDelay, std::exp2(static_cast<float>(++ad.retryAttempt))), [&ad] { Load(ad); });
}

void AdMediationManager::Show(FullScreenAd& ad, ADCallback callback) {
    // Stored before the ad is shown, since a failure may be reported at once. There is room for
    // one requester per format.
    ad.callBack = std::move(callback);
    AdMediation::Current().Show(ad.unit);
}

void AdMediationManager::Finish(FullScreenAd& ad, bool wasShown) {
    // The slot is emptied before the call, so that a callback which asks for another ad can store
    // a new one without losing it.
    Invoke(std::exchange(ad.callBack, nullptr), wasShown);
    Load(ad);
}

void AdMediationManager::InitializeBannerAds() {
    AdMediation& sdk = AdMediation::Current();
    AdEvents& events = sdk.Events(AdFormat::Banner);
    events.OnExpanded.Subscribe(this, [] { Log::Info("Banner expanded"); });
    events.OnCollapsed.Subscribe(this, [] { Log::Info("Banner collapsed"); });
    events.OnLoadFailed.Subscribe(this,
                                  [](const std::string&, AdError error) { Log::Info("Banner not loaded:{0}", error); });
    // A banner's revenue is taken from the paid event, while full-screen ads report theirs when
    // displayed.
    events.OnRevenuePaid.Subscribe(this, ReportRevenue);
    events.OnLoaded.Subscribe(this, [this](const AdInfo& ad) {
        Log::Info("Banner loaded:{0},IsBannerOpen:{1}", ad.unitId, IsBannerOpen);
        // The flag is read again a frame later, so a show or hide in between still counts.
        After(this, Wait::Frame(), [this] { SetBannerOpen(IsBannerOpen); }); // a fresh banner may show by itself
    });
    sdk.CreateView(banner, AdPosition::BottomCenter);
    sdk.SetViewBackground(banner, Color::White().WithAlpha(0));
}

void AdMediationManager::SetBannerOpen(bool isOpen) {
    IsBannerOpen = isOpen;
    AdMediation::Current().SetViewVisible(banner, isOpen);
    Log::Info("Banner open:{0}", isOpen);
}

// HandleInitialized does not call this; the view is created only when this runs.
void AdMediationManager::InitializeMRecAds() {
    AdMediation::Current().CreateView(mrec, AdPosition::Centered);
    AdEvents& events = AdMediation::Current().Events(AdFormat::MRec);
    events.OnLoaded.Subscribe(this, [] { Log::Info("OnMRecAdLoadedEvent"); });
    events.OnLoadFailed.Subscribe(
        this, [](const std::string&, AdError error) { Log::Info("OnMRecAdLoadFailedEvent {0}", error); });
}

} // namespace kelp
