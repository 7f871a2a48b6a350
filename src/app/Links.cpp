/*
 * Joins the lower layers to the game's systems in both directions. The Fill functions put
 * callables into the tables that core and ui read, and KELP_FILLS ties each table to its function.
 * HearEvents does the reverse, subscribing the systems to events from below with the app as owner.
 * The lambdas look a system up when they are called, not when the table is filled, so filling a
 * table needs none of the systems they name.
 */
#include "core/ads/ADMudule.h"
#include "core/analytics/IStaticDelegate.h"
#include "core/app/App.h"
#include "core/config/VDebug.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/purchases/IAPDelegate.h"
#include "core/purchases/IAPModule.h"
#include "core/time/OnlineTimeManager.h"
#include "fight/equipment/EquipDataConfig.h"
#include "fight/equipment/EquipQualityConfig.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "home/guide/BuildGuideSystem.h"
#include "home/level/PlayerLevelSystem.h"
#include "home/offline/OfflineRewardSystem.h"
#include "home/records/BuildingSystem.h"
#include "meta/shop/ShopSystem.h"
#include "meta/shop/screens/ShopDialog.h"
#include "meta/tasks/TaskSystem.h"
#include "services/SDKManager.h"
#include "services/account/LocalUserData.h"
#include "services/account/LocalUserSystem.h"
#include "services/ads/ADSystem.h"
#include "services/ads/AdMediationDelegate.h"
#include "services/analytics/Sinks.h"
#include "services/store/StoreInAppPurchaseDelegate.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/loading/Loading.h"
#include "ui/rewards/RewardEntry.h"
#include "ui/wallet/DisplayBars.h"

// Core and ui stand below the game's other folders and include none of them. What they need from above is a Need in
// a table of theirs, which a function here fills as each run first reaches it; what they tell is an event of theirs,
// which the systems hear from the moment the app is made, in the order that they are subscribed here.
namespace kelp {
namespace {

void FillAds(AdNeeds& ads) {
    ads.backEnd.Fill([] { return std::make_unique<AdMediationDelegate>(); });
    // Read afresh at each call, so ADMudule::CanShowAutoAD sees an unlock as soon as it happens.
    ads.autoAdsUnlocked.Fill([] { return GetSystem<ADSystem>().UnlockAutoAD.Value(); });
}

void FillPurchases(PurchaseNeeds& purchases) {
    purchases.backEnd.Fill([] { return std::make_unique<StoreInAppPurchaseDelegate>(); });
}

void FillAnalytics(AnalyticsNeeds& analytics) {
    // Builds a new set of sinks at each call and hands over ownership of it; nothing is kept here.
    analytics.sinks.Fill([] {
        AnalyticsSinks sinks;
        sinks.push_back(std::make_unique<AppPlatformStatic>());
        sinks.push_back(std::make_unique<GameEventsStatic>());
        sinks.push_back(std::make_unique<SocialStatic>());
        sinks.push_back(std::make_unique<AttributionStatic>());
        sinks.push_back(std::make_unique<LiveOpsStatic>());
        return sinks;
    });
}

void FillCreditors(RewardCreditors& credit) {
    credit.lives.Fill([](int count) { GetSystem<JiJiaLifeSystem>().LifeCount.Add(count); });
    credit.experience.Fill([](int count) { GetSystem<PlayerLevelSystem>().AddExp(count); });
    credit.offlineCoins.Fill(OfflineRewardSystem::GetOfflineRewardByTime);
    // The quality crosses the layers as a plain int, because EquipQuality belongs to the fight
    // folder, which core and ui do not include. The cast does not check the range, so the caller
    // must pass the number of a real quality.
    credit.equipment.Fill([](int id, int quality) {
        GetSystem<EquipSystem>().AddEquipToBag(Equip::Create(id, static_cast<EquipQuality>(quality)));
    });
}

void FillOnlineClock(OnlineClockNeeds& clock) {
    // No login time yet gives nullopt rather than a zero time, so the clock can tell "not signed
    // in" from a real moment.
    clock.signInTime.Fill([]() -> std::optional<TimeSpan> {
        const Models::User& user = App::Instance().LocalUser->User;
        return user.HasLoginTime() ? std::optional(user.GetLoginSinceEpoch()) : std::nullopt;
    });
    clock.keepOfflineTime.Fill([](DateTime time) { GetSystem<OfflineRewardSystem>().SetOfflineTime(time); });
}

void SignIn() {
    // The two fetches are asked for only once the guest login has called back. They do not wait
    // for each other, and their own callbacks do nothing but log, so no later step may count on
    // either having finished.
    GetSystem<LocalUserSystem>().GuestLogin([] {
        VDebug::Log("GuestLogin completed");
        GetSystem<LocalUserSystem>().FetchIpInfo([] { VDebug::Log(" Fetch ip completed"); });
        GetSystem<LocalUserSystem>().FetchGameConfig([] { VDebug::Log("FetchGameConfig  completed"); });
    });
}

// Hands goOn to the guide if the player still stands at the first step, and otherwise calls it at
// once. The launch continues through goOn, so a new branch here has to call it or pass it on too.
void ShowFirstGuideStep(Action goOn) {
    BuildGuideSystem& guide = GetSystem<BuildGuideSystem>();
    if (guide.GuideID.Value() == BuildGuideSystem::FirstGuideID)
        guide.CheckGuide(std::move(goOn));
    else
        goOn();
}

void FillLaunch(LaunchNeeds& launch) {
    launch.startServices.Fill(SDKManager::InitSDK);
    launch.signIn.Fill(SignIn);
    launch.firstGuideStep.Fill(ShowFirstGuideStep);
}

void FillRewardEntry(RewardEntryNeeds& entry) {
    // Both lookups return one field of a config entry, so ui can draw an equip without knowing the
    // config types.
    entry.equipIcon.Fill([](int id) { return EquipDataConfig::Instance().GetEquipDataById(id).icon; });
    entry.qualityFrame.Fill(
        [](int quality) { return EquipQualityConfig::Instance().Get(static_cast<EquipQuality>(quality)).backImg; });
}

void FillWallet(WalletNeeds& wallet) {
    wallet.openShop.Fill([] { GetDialog<ShopDialog>().Show(); });
    wallet.canShowShop.Fill([] { return GetSystem<ShopSystem>().CanShowShop(); });
    // The refresh runs when a building's level goes up, which does not by itself mean that the
    // shop has opened; canShowShop gives that answer. The subscription belongs to the owner passed
    // in, not to the app.
    wallet.followShopOpening.Fill([](Owner owner, Action refresh) {
        return GetSystem<BuildingSystem>().OnBuildingLevelUpAction.Subscribe(owner, std::move(refresh));
    });
}

// Where two systems hear one event, they do in the order of Systems.cpp: the tasks count before the ads' pacing.
void HearEvents(Owner app) {
    // The time is reset when an interstitial is asked for and again when it has been watched, so
    // one that ends unwatched still resets it once.
    ADMudule::OnInterstitialShowing().Subscribe(app, [] { GetSystem<ADSystem>().ResetShowInsertInBuildingTime(); });
    ADMudule::OnInterstitialWatched().Subscribe(app, [] {
        GetSystem<ADSystem>().showAutoInsertADCount.Add(1);
        GetSystem<ADSystem>().ResetShowInsertInBuildingTime();
    });
    // Comes on top of the handler above: one interstitial watched at home adds 1 to
    // showAutoInsertADCount and then 1 to todayShowInsertInBuildingCount, while one elsewhere adds
    // only the first.
    ADMudule::OnInterstitialAtHomeWatched().Subscribe(
        app, [] { GetSystem<ADSystem>().todayShowInsertInBuildingCount.Add(1); });
    ADMudule::OnRewardedAdWatched().Subscribe(app, [] { GetSystem<TaskSystem>().AddWatchRewardADCount(); });
    ADMudule::OnRewardedAdWatched().Subscribe(app, [] { GetSystem<ADSystem>().ResetShowInsertInBuildingTime(); });
    OnlineTimeManager::OnSecondCounted().Subscribe(app, [] { GetSystem<ADSystem>().CheckAndUnlockAutoAD(); });
    IAPModule::OnPurchasePaid().Subscribe(app, [] { GetSystem<TaskSystem>().AddPayCount(); });
    // One claim feeds two counts, the total and the one for its quality.
    RewardClaimHandle::OnEquipClaimed().Subscribe(app, [](int quality) {
        GetSystem<TaskSystem>().AddEquipGetCount();
        GetSystem<TaskSystem>().AddEquipByQuality(static_cast<EquipQuality>(quality));
    });
}

} // namespace

// A new table needs a line here as well as its Fill function.
KELP_FILLS(AdNeeds, FillAds);
KELP_FILLS(PurchaseNeeds, FillPurchases);
KELP_FILLS(AnalyticsNeeds, FillAnalytics);
KELP_FILLS(RewardCreditors, FillCreditors);
KELP_FILLS(OnlineClockNeeds, FillOnlineClock);
KELP_FILLS(LaunchNeeds, FillLaunch);
KELP_FILLS(RewardEntryNeeds, FillRewardEntry);
KELP_FILLS(WalletNeeds, FillWallet);

void App::LinkLayers() {
    HearEvents(this);
}

} // namespace kelp
