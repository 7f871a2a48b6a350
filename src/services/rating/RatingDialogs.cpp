/*
 * Runs the rating prompt, in which stars light up to the chosen number and a button leads to the
 * store page. Stars and dialogs share the choice through the RatingModel: a click stores a number
 * there, and the event it raises redraws the listening stars. The star dialog lets its button
 * through only when that number is not 0.
 */
#include "services/rating/RatingDialogs.h"

#include "core/app/App.h"
#include "core/config/Configs.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/device/Desktop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "services/rating/RatingSystem.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/FloatingWindow.h"

namespace kelp {

KELP_COMPONENT(RatingClickableStar);
KELP_COMPONENT(RatingSimpleDialog);
KELP_COMPONENT(RatingStarDialog);

namespace {

RatingModel& Rating() {
    return GetSystem<RatingSystem>().Model;
}

} // namespace

void RatingClickableStar::OnEnable() {
    WhileActive(Rating().OnRatingStarChanged, [this](int star) { OnRatingStarChanged(star); });
    WhileActive(Object().Get<Button>().OnClick, [this] { OnStarClick(); });
    InitUI();
}

void RatingClickableStar::InitUI() {
    SetStar(false);
    ShowBlink();
}

void RatingClickableStar::SetStar(bool on) {
    _starOnImg->Object().SetActive(on);
    _starOffImg->Object().SetActive(!on);
}

void RatingClickableStar::SetAnimator(bool enable) {
    // While the animator is missing or its object is switched off, the request is dropped and not
    // made up for later.
    if (_reminderAnimator && _reminderAnimator->Object().IsActiveSelf()) _reminderAnimator->SetBool("IsBlink", enable);
}

void RatingClickableStar::OnStarClick() const {
    Rating().SetCurrentRatingStar(_starIndex);
}

void RatingClickableStar::OnRatingStarChanged(int star) {
    // With 3 chosen, stars 1 to 3 light up and star 4 goes dark. As stars count from 1, a 0
    // darkens them all.
    SetStar(_starIndex <= star);
    SetAnimator(false);
}

void RatingSimpleDialog::OnEnable() {
    Rating().SetCurrentRatingStar(0);
    WhileActive(_rateButton->OnClick, [this] { OnRateClick(); });
}

void RatingSimpleDialog::RateHandle() {
    GetSystem<RatingSystem>().SetHasGotoTheMarket();
    HandleAndroidRating();
    Deactivate();
}

void RatingSimpleDialog::HandleAndroidRating() {
    const std::string& page = Configs::Instance().publishUrl;
    // A copy of the game that is in no store has no page to open. It says so, so that Rate is not a dead button.
    if (page.empty()) return FloatingWindow::Instance().Show(LocalizationManager::GetTextByTag("rate_no_store_page"));
    Desktop::Current().OpenAddress(page);
}

void RatingStarDialog::OnEnable() {
    _lastStar->ShowBlink();
    RatingSimpleDialog::OnEnable();
}

void RatingStarDialog::OnRateClick() {
    // Without a choice the dialog stays open and the visit to the store is not recorded.
    if (Rating().CurrentRatingStar() == 0) return _lastStar->ShowBlink();
    RateHandle();
}

} // namespace kelp
