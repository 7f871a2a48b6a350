/*
 * Asks a question and runs the action behind the button that was pressed. The two longer overloads
 * set the labels and pass on to the shortest, which stores the actions, shows or hides No and
 * opens the dialog.
 */
#include "ui/screens/YesNoDialog.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"

namespace kelp {

KELP_COMPONENT(YesNoDialog);

void YesNoDialog::Show(const std::string& title, const std::string& info, Action onOk, const std::string& okText) {
    _titleText->SetText(title);
    _okText->SetText(okText);
    Show(info, std::move(onOk), nullptr);
}

void YesNoDialog::Show(const std::string& title, const std::string& info, Action onOk, const std::string& okText,
                       Action onNo, const std::string& noText) {
    _titleText->SetText(title);
    _okText->SetText(okText);
    _noText->SetText(noText);
    Show(info, std::move(onOk), std::move(onNo));
}

void YesNoDialog::Show(const std::string& info, Action onOk, Action onCancel) {
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    // Tests the member, as the parameter has just been moved from.
    _btnNo->Object().SetActive(_onCancel != nullptr);
    _text->SetText(info);
    ActivateUnasked(); // what it asks comes by itself: at launch, or on coming home from a lost mission
}

void YesNoDialog::OnEnable() {
    // The handlers look up the actions at the click, so a Show on an open dialog changes what its
    // buttons do.
    WhileActive(_btnOk->OnClick, [this] { Answer(_onOk); });
    WhileActive(_btnNo->OnClick, [this] { Answer(_onCancel); });
}

void YesNoDialog::Answer(const Action& action) {
    Invoke(action);
    Deactivate();
}

} // namespace kelp
