#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class ToggleButton;

/// The switches for music, sound and vibration.
class SettingDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, useAnimation, _btnMusic, _btnSound, _btnVibrate, _btnRestore, _btnPrivacyPolicy)

    void Show() { Activate(); }

private:
    void OnEnable() override;
    /// Pops the buttons in, one after another.
    Routine PlayEntrance();

    bool useAnimation = true;
    Ref<ToggleButton> _btnMusic;
    Ref<ToggleButton> _btnSound;
    Ref<ToggleButton> _btnVibrate;
    Ref<Button> _btnRestore;
    Ref<Button> _btnPrivacyPolicy;
};

} // namespace kelp
