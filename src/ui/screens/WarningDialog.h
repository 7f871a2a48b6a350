#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class CanvasGroup;

/// A flashing alarm that holds up play for a moment and closes itself.
class WarningDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, warningObj, warningObjCanvasGroup)

    /// `callBack` runs when the flashing ends.
    void ShowAll(Action callBack);
    /// Only blocks the screen, until Close.
    void ShowBG();
    void Close() { DeactivateDirectly(); }

private:
    Ref<SceneObject> warningObj;
    Ref<CanvasGroup> warningObjCanvasGroup;
};

} // namespace kelp
