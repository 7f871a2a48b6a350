#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

/// A spinner that blocks the screen. If nothing closes it, it gives up by itself.
class WaitingDialog : public Dialog {
    void OnEnable() override;
    void OnFrame() override;

    bool _show = false;
    float _runTime = 0; // seconds
};

} // namespace kelp
