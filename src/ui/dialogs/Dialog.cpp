/*
 * Opens and closes a dialog and keeps it in DialogManager's list of active dialogs, which decides
 * whether it counts as shown. Activate lists it, gives it a sorting order and triggers "Show";
 * Deactivate triggers "Hide" and lets a delayed FinishHiding take it off the list. The dialog
 * stays listed during that delay, so Activate is refused until it ends. tapGuard and hideDelay are
 * pending jobs that must be stopped before the dialog can be shown again.
 */
#include "ui/dialogs/Dialog.h"

#include "core/audio/AudioClipHelper.h"
#include "core/config/VDebug.h"
#include "core/helpers/EngineExtension.h"
#include "core/jobs/JobUtils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Input.h"
#include "ui/dialogs/AnimatorHelper.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/UICamera.h"

namespace kelp {
namespace {

constexpr float QuickHideDelay = 0.2f; // seconds
constexpr float SlowHideDelay = 1;     // seconds

} // namespace

KELP_FIELDS_LISTED(Dialog, _closeButton, _animator, _quickHide, _showTopside)

void Dialog::OnWake() {
    if (_closeButton) _closeButton->OnClick.Subscribe(this, [this] { Deactivate(); });
    AwakeHandle();
}

// Expects the canvas on the first child, not on the dialog's own object.
Canvas& Dialog::FixedGetCanvas() const {
    return GetTransform().Child(0).Object().Get<Canvas>();
}

void Dialog::SetCamera(Ref<kelp::Camera> camera) {
    Camera = camera;
    FixedGetCanvas().SetCamera(camera);
}

void Dialog::Activate() {
    if (IsListed()) return VDebug::LogWarning("Dialog", "Activate too many times.");
    DialogManager& manager = DialogManager::Instance();
    manager.ListActiveDialog.emplace_back(this);
    manager.AddSortOrder();
    FixedGetCanvas().sortingOrder = _showTopside ? DialogManager::MaxSortingOrder : manager.NowSortingOrder;
    // Undoes the lock that the last Deactivate left behind.
    SetTakesTaps(true);
    Object().SetActive(true);
    AnimatorHelper::SetTrigger(_animator, "Show");
    SetCamera(UICamera::Instance().Camera);
    AudioClipHelper::Instance().PlayShowDialogClip();
    Invoke(OnOpen);
}

void Dialog::ActivateUnasked() {
    if (IsListed()) return Activate(); // which only warns
    Activate();
    // Has to follow Activate, which turns taps on.
    SetTakesTaps(false);
    tapGuard = RunRoutine(this, TakeTapsOnceHandsAreFree()); // not stopped with the screen's own routines
}

// Every finger that is down until then came down before the screen was there, or while it was still opening.
Routine Dialog::TakeTapsOnceHandsAreFree() {
    while (!HasOpened() || !Input::Current().Touches().empty()) co_yield Wait::Frame();
    SetTakesTaps(true);
}

bool Dialog::HasOpened() const {
    // With no animator IsPlaying is false and the dialog counts as open, so `_animator` is used
    // only when it exists.
    return !AnimatorHelper::IsPlaying(_animator, "Show") || _animator->HasPlayedThrough();
}

void Dialog::Deactivate() {
    if (!CanHide()) return;
    tapGuard.Stop(); // or it would unlock the screen as it hides
    // Without an animator there is nothing to wait for. A call while already hiding starts no
    // second delay.
    if (!_animator) {
        FinishHiding();
    } else if (!IsHiding()) {
        SetTakesTaps(false); // or a double tap would claim twice
        AnimatorHelper::SetTrigger(_animator, "Hide");
        hideDelay = JobUtils::Delay(this, _quickHide ? QuickHideDelay : SlowHideDelay, [this] { FinishHiding(); });
    }
    // With an animator this runs as hiding starts, not when it ends. The exchange empties OnClose
    // before the call, so it runs once and the handler can set a new one.
    Invoke(std::exchange(OnClose, nullptr));
}

void Dialog::DeactivateDirectly() {
    if (!CanHide()) return;
    AnimatorHelper::SetTrigger(_animator, "Hide");
    FinishHiding();
    Invoke(std::exchange(OnClose, nullptr));
}

void Dialog::FinishHiding() {
    hideDelay.Stop(); // a delay left running would close the next showing
    tapGuard.Stop();
    std::erase(DialogManager::Instance().ListActiveDialog, this);
    FixedGetCanvas().sortingOrder = 0;
    Object().SetActive(false);
}

bool Dialog::IsListed() const {
    const std::vector<Ref<Dialog>>& shown = DialogManager::Instance().ListActiveDialog;
    return std::find(shown.begin(), shown.end(), this) != shown.end();
}

bool Dialog::CanHide() const {
    if (!IsListed()) VDebug::LogWarning("Dialog", "Deactivate no contain dialog.");
    return IsListed();
}

void Dialog::SetTakesTaps(bool takesTaps) {
    // The CanvasGroup is added on first use, so a dialog need not come with one.
    EngineExtension::GetComponentAndCreateIfNonExist<CanvasGroup>(FixedGetCanvas().Object()).interactable = takesTaps;
}

} // namespace kelp
