/*
 * Wires up the pause screen and decides what game state it leaves behind. OnEnable ends in the
 * base class, which records the state it found and sets Pausing. Going on puts that recorded state
 * back, while giving up replaces it first and then opens the fail screen.
 */
#include "fight/display/SettingGameDialog.h"

#include "engine/canvas/Button.h"
#include "engine/tween/Animator.h"
#include "fight/results/GameFailDialog.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/screens/SettingDialog.h"
#include "ui/toggles/ToggleButton.h"

namespace kelp {

KELP_COMPONENT(SettingGameDialog);

void SettingGameDialog::OnEnable() {
    SettingControls::BindSwitches(*this, *_btnMusic, *_btnSound, *_btnVibrate);
    WhileActive(_btnRestart->OnClick, [this] { ClickRestart(); });
    WhileActive(_btnExit->OnClick, [this] { ClickExit(); });
    WhileActive(_btnClose->OnClick, [this] { ClickClose(); });
    if (useAnimation) PlayAnimation();
    StageDialog::OnEnable();
}

void SettingGameDialog::PlayAnimation() {
    StartRoutine(SettingControls::PopIn({{_btnMusic, 0.15f, 0.05f},
                                         {_btnSound, 0.05f, 0.05f},
                                         {_btnVibrate, 0.05f, 0.05f},
                                         {_btnRestart, 0.05f, 0.3f},
                                         {_btnExit, 0.3f, 0.3f},
                                         {_btnClose, 0.1f, 0.3f}}));
}

void SettingGameDialog::ClickExit() {
    // Set before the screen hides, because OnDisable writes `oriGameState` into the manager.
    // Otherwise a fight paused while playing would run on behind the fail screen.
    oriGameState = GameState::BeReady;
    DeactivateDirectly();
    GetDialog<GameFailDialog>().Show();
}

} // namespace kelp
