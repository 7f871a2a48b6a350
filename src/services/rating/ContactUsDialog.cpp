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

namespace {

/// What a plain mail address is made of besides letters and digits, and what a mail program reads as it stands in the
/// recipient of a mailto link (a plus sign is no space there). Any other character is escaped, so that none ends the
/// recipient or starts a field of the link.
constexpr std::string_view AddressCharacters = "@.+-_~";

} // namespace

void EmailHelpler::SendFeedbackEmail() {
    const GameConfig& config = GameConfig::Instance();
    // Without a recipient the mail would go nowhere; the player is told rather than handed an unaddressed mail.
    if (config.SupportEmail.empty())
        return FloatingWindow::Instance().Show(LocalizationManager::GetTextByTag("feedback_no_address"));
    Desktop::Current().OpenAddress(Format("mailto:{0}?subject={1}&body={2}",
                                          EscapeForUrl(config.SupportEmail, AddressCharacters),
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
