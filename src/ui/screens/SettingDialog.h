#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class ToggleButton;

/// What the settings screen and the fight's pause screen share.
struct SettingControls {
    struct Entrance {
        Ref<Component> button;
        float waitBefore, growTime; // seconds
    };

    /// Shows the three saved switches, and saves their changes for as long as the screen is active.
    static void BindSwitches(Component& screen, ToggleButton& music, ToggleButton& sound, ToggleButton& vibrate);
    /// Pops the buttons in, one after another.
    static Routine PopIn(std::vector<Entrance> entrances);
};

/// The switches for music, sound and vibration.
class SettingDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, useAnimation, _btnMusic, _btnSound, _btnVibrate, _btnRestore, _btnPrivacyPolicy)

    void Show() { Activate(); }

private:
    void OnEnable() override;
    void PlayEntrance();

    bool useAnimation = true;
    Ref<ToggleButton> _btnMusic;
    Ref<ToggleButton> _btnSound;
    Ref<ToggleButton> _btnVibrate;
    Ref<Button> _btnRestore;
    Ref<Button> _btnPrivacyPolicy;
};

} // namespace kelp
