#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class Text;

/// Asks the player to confirm something. Labels that a Show does not set stay as they were.
class YesNoDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, _btnOk, _btnNo, _text, _okText, _noText, _titleText)

    void Show(const std::string& title, const std::string& info, Action onOk, const std::string& okText);
    void Show(const std::string& title, const std::string& info, Action onOk, const std::string& okText, Action onNo,
              const std::string& noText);
    /// Without `onCancel` there is no No button.
    void Show(const std::string& info, Action onOk, Action onCancel);

private:
    void OnEnable() override;
    void Answer(const Action& action);

    Ref<Button> _btnOk;
    Ref<Button> _btnNo;
    Ref<Text> _text;
    Ref<Text> _okText;
    Ref<Text> _noText;
    Ref<Text> _titleText;
    Action _onOk;
    Action _onCancel;
};

} // namespace kelp
