#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class ProgressBarFilled;
class Text;

/// Shown while a rewarded ad that was asked for is still loading. Its bar slows down as it fills, and once it is
/// full, shortly before the wait is given up, the screen closes by itself.
class ADLoadingDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, loadingText, progressBar)

    void SetBarFillAll();
    /// The fill a second, that long after the screen opened.
    static float GetProgressSpeed(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override { showAnim = false; }
    void OnFrame() override;
    void AnimateText();
    void AnimateBar();

    Ref<Text> loadingText;
    Ref<ProgressBarFilled> progressBar;
    float timeSum = 0; // seconds
    float progressValue = 0;
    bool showAnim = false;
};

} // namespace kelp
