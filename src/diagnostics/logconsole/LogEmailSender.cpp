/*
 * Builds a mail from the settings and the exported log and gives it to a Mailer, which is kept for
 * the run so that a later call can cancel it. SendEmail cancels the earlier send before it starts
 * its own, and SendComplet logs the outcome.
 */
#include "diagnostics/logconsole/LogEmailSender.h"

#include <fstream>
#include <sstream>

#include "diagnostics/logconsole/LogSetting.h"
#include "engine/base/Log.h"
#include "engine/device/Mailer.h"

namespace kelp {
namespace {

constexpr const char* UserState = "Log message";

struct LastSend {
    // Empty until the first send, and not emptied when a mail is done.
    std::optional<Mailer> smtpClient;
};

Mail Compose(const LogSetting& setting) {
    Mail mail{.server = setting.MailSMTPClient,
              .from = setting.MailSenderAccount,
              .password = LogSetting::MailSenderPassword(),
              .to = setting.MailToAccountList,
              .subject = "LJQ Log Mail",
              .body = Format("Attachment: {0} Please login Mail to downland \r\n{1}", LogSetting::MailLogFileName,
                             setting.MailLoginPage)};
    // Binary mode keeps the file's bytes as they are. The whole file is read into memory.
    if (std::ifstream file(setting.FullExportFileSavePath(), std::ios::binary); file) {
        Log::Info("add attachment {0}", setting.FullExportFileSavePath().string());
        mail.attachment = {LogSetting::MailLogFileName, (std::ostringstream() << file.rdbuf()).str()};
    }
    return mail;
}

} // namespace

void LogEmailSender::SendEmail() {
    CancelSend();
    // Only std::invalid_argument is caught and logged here; other exceptions pass on to the
    // caller.
    try {
        const Mail mail = Compose(LogSetting::Instance());
        // Destroys the Mailer of the last send before it builds the new one, so there is at most
        // one.
        PerRun<LastSend>().smtpClient.emplace(mail, SendComplet);
        Log::Info("{0} Send To {1}... ", mail.from, mail.to.front());
    } catch (const std::invalid_argument& error) {
        Log::Error(error.what());
    }
}

void LogEmailSender::CancelSend() {
    if (std::optional<Mailer>& client = PerRun<LastSend>().smtpClient) client->Cancel();
}

void LogEmailSender::SendComplet(const MailOutcome& outcome) {
    // Tested before the error text, so a cancelled mail is logged as cancelled even if it carries
    // an error too.
    if (outcome.isCancelled) return Log::Error("[{0}] Send canceled.", UserState);
    if (!outcome.error.empty()) return Log::Error("[{0}] {1}", UserState, outcome.error);
    const LogSetting& setting = LogSetting::Instance();
    Log::Info("Log Send To {0}{1}  compoleted userState:{2}", setting.MailSenderAccount,
              setting.MailToAccountList.front(), UserState);
}

} // namespace kelp
