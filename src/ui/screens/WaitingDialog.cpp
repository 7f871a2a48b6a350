/*
 * Counts the seconds since it was enabled and closes the dialog after 15.
 */
#include "ui/screens/WaitingDialog.h"

#include "engine/canvas/Button.h"
#include "engine/tween/Animator.h"

namespace kelp {

KELP_COMPONENT(WaitingDialog);

namespace {

constexpr float TimeLimit = 15; // seconds

} // namespace

void WaitingDialog::OnEnable() {
    _runTime = 0;
    _show = true;
}

void WaitingDialog::OnFrame() {
    if (!_show) return;
    _runTime += Time::Delta();
    // Clearing _show makes the timeout call Deactivate once, not again on later frames.
    _show = _runTime < TimeLimit;
    if (!_show) Deactivate();
}

} // namespace kelp
