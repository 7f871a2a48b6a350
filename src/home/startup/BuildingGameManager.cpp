/*
 * Chooses what the player sees when the home scene comes up, and keeps polling for the automatic
 * ad afterwards. A short delay after awake, the start-up chain applies the last fight's result,
 * hands over to the guide and, if the guide reports nothing due, opens one screen by priority. The
 * last fight, read from GameFightSystem, drives both the new area and the fail guide.
 * isRevealingArea is set on awake and cleared when the guide calls back.
 */
#include "home/startup/BuildingGameManager.h"

#include "core/ads/ADMudule.h"
#include "core/jobs/JobUtils.h"
#include "fight/entry/GameFightSystem.h"
#include "home/areas/MapAreaSystem.h"
#include "home/guide/BuildGuideSystem.h"
#include "home/level/LevelUpDialog.h"
#include "home/level/PlayerLevelSystem.h"
#include "home/offline/OfflineRewardSystem.h"
#include "meta/checkin/CheckInSystem.h"
#include "meta/shop/ShopSystem.h"
#include "meta/shop/offers/GiftPackDialog.h"
#include "services/ads/ADNoticeDialog.h"
#include "services/ads/ADSystem.h"
#include "services/rating/RatingSystem.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/YesNoDialog.h"

namespace kelp {

KELP_COMPONENT(BuildingGameManager);

namespace {

constexpr float StartUpDelay = 0.2f;  // seconds
constexpr double AdCheckInterval = 5; // seconds

// Entry and result must both match: a DiDong win opens an area, while a ChuanSongMen defeat can
// only lead to the fail guide.
bool WasLastFight(EnterFightType entry, FightResultType result) {
    const GameFightSystem& fights = GetSystem<GameFightSystem>();
    return fights.EnterType == entry && fights.ResultType == result;
}

/// Not over the reward of a level that was just reached, which comes first.
void OfferGiftPack() {
    if (!DialogManager::Instance().IsActive<LevelUpDialog>() && GetSystem<ShopSystem>().CanShowShop())
        GetDialog<GiftPackDialog>().Show();
}

/// Also runs, at once, when no step of the guide is due.
void AfterGuide() {
    CheckInSystem& checkIn = GetSystem<CheckInSystem>();
    if (checkIn.CanCheckIn())
        checkIn.ShowCheckDialog();
    else
        GetSystem<RatingSystem>().CheckAndShowRating();
}

} // namespace

void BuildingGameManager::HandleAwake() {
    hasShowFailGuide.Open("BuildingGameManager_HasShowFailGuide", false);
    // Read here and not in the delayed chain, so that IsRevealingArea already answers correctly
    // during the start-up delay.
    isRevealingArea = WasLastFight(EnterFightType::DiDong, FightResultType::Win);
    JobUtils::Delay(this, StartUpDelay, [this] { RunStartUpChain(); });
    GetSystem<ADSystem>().ResetShowInsertInBuildingTime();
}

void BuildingGameManager::OnEnable() {
    WhileActive(GetSystem<ADSystem>().unlockAutoADActon, HandleUnlockAutoAD);
}

void BuildingGameManager::OnFrame() {
    // lastCheckTime starts at construction, so the first check also waits for more than 5 seconds.
    if ((Clock::Now() - lastCheckTime).TotalSeconds() <= AdCheckInterval) return;
    lastCheckTime = Clock::Now();
    GetSystem<ADSystem>().CheckAutoInterInBuilding();
}

void BuildingGameManager::HandleUnlockAutoAD() {
    ADMudule::ShowBanner();
    ADNoticeDialog::ShowIfAllowed();
}

void BuildingGameManager::RunStartUpChain() {
    CheckFightResult(); // first, since the new area may be what the guide waits for
    // The guide may finish long after this call, hence the IfAlive guard around the use of this
    // object.
    const Action afterGuide = IfAlive(this, [this] {
        isRevealingArea = false;
        AfterGuide();
    });
    if (!GetSystem<BuildGuideSystem>().CheckGuide(afterGuide)) ShowFirstDueScreen();
    ADMudule::ShowBanner();
}

void BuildingGameManager::CheckFightResult() {
    if (WasLastFight(EnterFightType::DiDong, FightResultType::Win)) GetSystem<MapAreaSystem>().UnlockNewArea();
}

// The order of the branches is the priority, and at most one opens directly. A beaten player who
// also has an offline reward due sees the fail guide now, not the reward.
void BuildingGameManager::ShowFirstDueScreen() {
    OfflineRewardSystem& offline = GetSystem<OfflineRewardSystem>();
    if (NeedsFailGuide()) {
        GetDialog<YesNoDialog>().Show(
            LocalizationManager::GetTextByTag("guide_point"), LocalizationManager::GetTextByTag("guide_fail"),
            IfAlive(this, [this] { HandleFailGuide(); }), LocalizationManager::GetTextByTag("ok"));
    } else if (offline.CanGetOfflineReward()) {
        offline.ShowOfflineReward([] {
            // After a level-up the offer is left out, so that it does not compete with the level's
            // own reward.
            if (!GetSystem<PlayerLevelSystem>().IsLevelUp.Value()) OfferGiftPack();
        });
    } else if (GetSystem<RatingSystem>().CanShowRatingNow()) {
        GetSystem<RatingSystem>().CheckAndShowRating();
    } else {
        OfferGiftPack();
    }
}

bool BuildingGameManager::NeedsFailGuide() const {
    return WasLastFight(EnterFightType::ChuanSongMen, FightResultType::Fail) && !hasShowFailGuide.Value();
}

void BuildingGameManager::HandleFailGuide() {
    // Stored only once the player confirms, so a prompt left unanswered can return after another
    // such defeat.
    hasShowFailGuide.SetValue(true);
    BuildGuideSystem::PointAtBuilding(BuildingType::JJSD, BeFocusedType::LevelUp);
}

} // namespace kelp
