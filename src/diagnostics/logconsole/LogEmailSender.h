#pragma once

namespace kelp {

struct MailOutcome;

/// Mails the exported log to the recipients of LogSetting, one mail at a time. How it went is logged.
class LogEmailSender {
public:
    /// Cancels a mail that is still on its way. Without an export file it goes without an attachment.
    static void SendEmail();
    static void CancelSend();

private:
    static void SendComplet(const MailOutcome& outcome);
};

} // namespace kelp
