#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

/// Opens the mail program with a message to the game's support.
class EmailHelpler {
public:
    static void SendFeedbackEmail();
    /// Percent-encodes a text; a space becomes %20, since mail programs show a plus sign as it stands.
    static std::string MyEscapeURL(const std::string& text);
};

/// Offers to write to the game's makers.
class ContactUsDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, _btnYes, _btnNotNow)

private:
    void OnEnable() override;
    void ClickYes();
    void ClickNotNow() { Deactivate(); }

    Ref<Button> _btnYes;
    Ref<Button> _btnNotNow;
};

} // namespace kelp
