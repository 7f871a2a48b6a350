#include "services/ads/ADNoticeDialog.h"

#include "core/app/App.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/helpers/Layers.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/device/Input.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Animator.h"
#include "home/joystick/JoystickSystem.h"
#include "meta/shop/offers/RemoveADDialog.h"
#include "services/ads/ADSystem.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

KELP_COMPONENT(ADNoticeDialog);

namespace {

constexpr float NoticeSeconds = 2.5f;
// How long the player must have left the game alone before the notice opens. A player who steers lifts the finger for
// a few tenths of a second between strokes, and taps in a row (a double tap, one claim after another) come less than
// half a second apart; a second is well past both, and still nothing beside an interval of minutes.
constexpr double QuietSeconds = 1;
constexpr int RewardCoins = 3000;     // the screen's template shows this number
constexpr int AdsPerRemovalOffer = 3; // it follows the day's first, fourth, seventh...

bool IsAllowed() {
    return ADMudule::IsInterstitialReady() && ADMudule::CanShowAutoAD();
}

bool IsInFight() {
    return Scene::Current().Name() == Scenes::MAIN;
}

/// A screen is open or hiding, or the camera is away on a shot that shows the player a pad or a card (the stick is
/// locked for as long as a shot lasts).
bool IsSomethingShown() {
    return !DialogManager::Instance().IsPlayerIdle() || GetSystem<JoystickSystem>().IsPaused();
}

} // namespace

void ADNoticeDialog::ShowIfAllowed() {
    if (!IsAllowed()) return;
    ADNoticeDialog& notice = GetDialog<ADNoticeDialog>();
    // The screen is closed, so the wait belongs to the object rather than to the active component.
    if (!notice.pauseWait.IsRunning())
        notice.pauseWait =
            RunRoutine(&notice, notice.ShowAtNextPause(GetSystem<ADSystem>().LastShowInsertInBuildingTime()));
}

Routine ADNoticeDialog::ShowAtNextPause(DateTime timerStart) {
    double shownUntil = -std::numeric_limits<double>::infinity(); // the real time at which something last was
    for (;;) {
        if (IsSomethingShown()) shownUntil = Time::RealNow();
        const double busyUntil = std::max(shownUntil, Input::Current().LastTouchTime());
        if (Time::RealNow() - busyUntil >= QuietSeconds) break; // a finger down is not idle
        co_yield Wait::Frame();
        if (IsInFight() || GetSystem<ADSystem>().LastShowInsertInBuildingTime() != timerStart) co_return;
    }
    if (IsAllowed()) ShowForNotice();
}

void ADNoticeDialog::ShowForNotice() {
    ShowPanel(false);
    imgProgress->SetFillAmount(0);
    countdown = Tween::Value(this, 0, 1, NoticeSeconds, [this](float fill) {
                    imgProgress->SetFillAmount(fill);
                }).OnComplete([this] { ShowInterstitial(); });
}

void ADNoticeDialog::ShowForReward() {
    btnClaim->SetInteractable(true);
    ShowPanel(true);
}

void ADNoticeDialog::ShowPanel(bool isClaim) {
    countdown.Kill();
    GetSystem<ADSystem>().ResetShowInsertInBuildingTime();
    noticePanel->SetActive(!isClaim);
    claimPanel->SetActive(isClaim);
    if (isClaim)
        Activate(); // after the ad that the player has just closed
    else
        ActivateUnasked();
}

void ADNoticeDialog::OnEnable() {
    WhileActive(btnClaim->OnClick, [this] { ClickClaim(); });
}

void ADNoticeDialog::OnFrame() {
    // A fight can start in the very moment of the notice. The ad and its reward must not land on top of it.
    if (!countdown.IsAlive() || !IsInFight()) return;
    countdown.Kill();
    DeactivateDirectly();
}

void ADNoticeDialog::ShowInterstitial() {
    DeactivateDirectly(); // first, since a back-end may answer at once
    ADMudule::ShowInterstitialAdsBuilding(EnumName(InsertPos::BuildAuto), [](bool success) {
        if (success) GetDialog<ADNoticeDialog>().ShowForReward();
    });
}

void ADNoticeDialog::ClickClaim() {
    btnClaim->SetInteractable(false);
    DeactivateDirectly();
    RewardClaimHandle::ClaimReward({GoodIDs::Money, RewardCoins}, GetRewardWay::AutoInter, false, true);
    // The player did not ask for it, and its button stands where a second tap on the claim would land.
    if (GetSystem<ADSystem>().todayShowInsertInBuildingCount.Value() % AdsPerRemovalOffer == 1)
        GetDialog<RemoveADDialog>().ActivateUnasked();
}

} // namespace kelp
