#pragma once

#include "fight/entry/GameFightSystem.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

class Text;

/// Asks whether to go into the fight behind a gate.
class EnterFightDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, btnSure, textInfo)

    /// `callBack` runs when the screen is hidden, whatever the answer.
    void Show(EnterFightType type, Action callBack = {});

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickSure();

    Ref<Button> btnSure;
    Ref<Text> textInfo;
    EnterFightType enterType = EnterFightType::Null;
    Action closeCallBack;
};

} // namespace kelp
