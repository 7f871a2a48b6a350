#include "services/rating/ContactUsDialog.h"

#include "core/config/GameConfig.h"
#include "engine/base/Url.h"
#include "engine/canvas/Button.h"
#include "engine/device/Desktop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/FloatingWindow.h"

namespace kelp {

KELP_COMPONENT(ContactUsDialog);

void EmailHelpler::SendFeedbackEmail() {
    const GameConfig& config = GameConfig::Instance();
    // Without a recipient the mail would go nowhere; the player is told rather than handed an unaddressed mail.
    if (config.SupportEmail.empty())
        return FloatingWindow::Instance().Show(LocalizationManager::GetTextByTag("feedback_no_address"));
    Desktop::Current().OpenAddress(Format("mailto:{0}?subject={1}&body={2}", config.SupportEmail,
                                          MyEscapeURL(config.FeedbackSubject), MyEscapeURL(config.FeedbackBody)));
}

std::string EmailHelpler::MyEscapeURL(const std::string& text) {
    return EscapeForUrl(text);
}

void ContactUsDialog::OnEnable() {
    WhileActive(_btnYes->OnClick, [this] { ClickYes(); });
    WhileActive(_btnNotNow->OnClick, [this] { ClickNotNow(); });
}

void ContactUsDialog::ClickYes() {
    Log::Info("Send feedback email!");
    EmailHelpler::SendFeedbackEmail();
    Deactivate();
}

} // namespace kelp
