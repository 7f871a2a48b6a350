/*
 * Opens the dialog with a sound and an endless flash, which a timer ends after 2.7 seconds.
 */
#include "ui/screens/WarningDialog.h"

#include "core/audio/AudioClipHelper.h"
#include "core/jobs/JobUtils.h"
#include "engine/canvas/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(WarningDialog);

namespace {

constexpr float FlashTime = 0.7f;   // seconds
constexpr float WarningTime = 2.7f; // seconds

} // namespace

void WarningDialog::ShowAll(Action callBack) {
    AudioClipHelper::Instance().PlayChongDongWarning();
    warningObj->SetActive(true);
    Activate();
    // An earlier flash may have been stopped partway, leaving the alpha low.
    warningObjCanvasGroup->SetAlpha(1);
    const Tween flash = Tween::Fade(*warningObjCanvasGroup, 0, FlashTime).Loops(Tween::Endless);
    JobUtils::Delay(this, WarningTime, [this, flash, callBack = std::move(callBack)] {
        // The flash never ends by itself. At 0.7 seconds a pass, it is cut off during the fourth.
        flash.Kill();
        warningObj->SetActive(false);
        // Runs before Close, while the dialog is still open.
        Invoke(callBack);
        Close();
    });
}

void WarningDialog::ShowBG() {
    warningObj->SetActive(false);
    Activate();
}

} // namespace kelp
