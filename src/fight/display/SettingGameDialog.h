/*
 * Declares a pause screen that holds the game state at Pausing while enabled; Show opens it, and
 * each of its three click handlers hides it.
 */
#pragma once

#include "fight/display/StageDialog.h"

namespace kelp {

class ToggleButton;

/// The pause screen: the three switches, going on, and giving up.
class SettingGameDialog : public StageDialog {
public:
    KELP_FIELDS_FROM(Dialog, useAnimation, _btnMusic, _btnSound, _btnVibrate, _btnRestart, _btnExit, _btnClose)

    SettingGameDialog() : StageDialog(GameState::Pausing) {}

    void Show() { Activate(); }

private:
    void OnEnable() override;

    void PlayAnimation();
    // Leaves `oriGameState` alone, so the stage takes up the state it had before.
    void ClickClose() { Deactivate(); }
    /// Only resumes.
    void ClickRestart() { DeactivateDirectly(); }
    void ClickExit();

    // When false, only the pop-in is skipped.
    bool useAnimation = true;
    Ref<ToggleButton> _btnMusic;
    Ref<ToggleButton> _btnSound;
    Ref<ToggleButton> _btnVibrate;
    Ref<Button> _btnRestart;
    Ref<Button> _btnExit;
    Ref<Button> _btnClose;
};

} // namespace kelp
