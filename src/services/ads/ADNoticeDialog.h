#pragma once

#include "engine/tween/Tween.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

class Image;

/// Announces the automatic interstitial at home, and afterwards offers coins for having watched it.
class ADNoticeDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, imgProgress, btnClaim, noticePanel, claimPanel)

    /// Gives notice if an interstitial is loaded and automatic ads are allowed, at the next pause in play: once for a
    /// second no finger has been down, no screen open and no camera shot under way. So it neither stops a drag, nor
    /// opens between two strokes of one, nor takes a tap meant for another screen or for what a shot has shown.
    /// A fight, or an ad that restarts the timer of the automatic one, calls the notice off meanwhile.
    static void ShowIfAllowed();
    void ShowForNotice();
    void ShowForReward();

private:
    void OnEnable() override;
    void OnFrame() override;
    void ShowPanel(bool isClaim);
    Routine ShowAtNextPause(DateTime timerStart);
    void ShowInterstitial();
    void ClickClaim();

    Ref<Image> imgProgress;
    Ref<Button> btnClaim;
    Ref<SceneObject> noticePanel;
    Ref<SceneObject> claimPanel;
    Tween countdown;
    RoutineHandle pauseWait;
};

} // namespace kelp
