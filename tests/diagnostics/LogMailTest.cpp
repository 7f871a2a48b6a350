#include "diagnostics/SmtpServer.h"
#include "diagnostics/logconsole/LogConsoleView.h"
#include "diagnostics/logconsole/LogEmailSender.h"
#include "diagnostics/logconsole/LogSetting.h"
#include "engine/debug/DebugWindows.h"
#include "engine/device/CredentialStore.h"
#include "engine/device/Mailer.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class LogMailTest : public EngineTest {
protected:
    LogMailTest() {
        unsetenv("KELPWOOD_MAIL_PASSWORD");
        CredentialStore::Current().Set("mail_password", "sesame");
        setting.MailSenderAccount = "game@example.org";
        setting.MailToAccountList = {"ann@example.org", "bob@example.org"};
    }

    /// Returns the line that tells how it ended.
    std::string SendTo(const SmtpServer& server, const Action& send = LogEmailSender::SendEmail) {
        setting.MailSMTPClient = server.Address();
        send();
        for (int tries = 0; tries < 20'000 && !log.empty() && log.back().ends_with("... "); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames();
        }
        return log.empty() ? "" : log.back();
    }

    void Tap(const std::string& button) {
        Frames(3);
        for (const DebugItem& item : DebugWindows::Current().Items())
            for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
                if (item.text == button) Input::Current().Queue({phase, 0, item.screenPoint});
        Frames(3);
    }

    LogSetting& setting = LogSetting::Instance();
    const std::filesystem::path certificate = folder.Path() / "server.pem";
    Lines& log = RecordLog();
};

TEST_F(LogMailTest, TheButtonMailsTheExportedLogAsAnAttachmentAfterALoginUnderTls) {
    SmtpServer server("IP:127.0.0.1", certificate);
    PerRun<MailTrust>().authorities = certificate;
    setting.ExportFileSavePath = "logs/today.txt";
    LogConsoleModel model;
    LogConsoleControl control(model);
    model.SetFilterString("first");
    control.LogMessageReceived("first", LogLevel::Info);
    control.LogMessageReceived("第二", LogLevel::Error);
    LogConsoleView view(model, control);
    DebugWindows::Current().OnDraw.Subscribe(&control, [&](DebugGui* gui) { view.DrawLogConsole(*gui, {}); });
    Tap("Log");

    EXPECT_EQ(SendTo(server, [&] { Tap("Mail Export"); }),
              "Log Send To game@example.organn@example.org  compoleted userState:Log message");
    EXPECT_THAT(server.Commands(),
                ElementsAre(StartsWith("EHLO"), "STARTTLS", StartsWith("EHLO"), "AUTH PLAIN",
                            "AGdhbWVAZXhhbXBsZS5vcmcAc2VzYW1l", // the account and "sesame", in Base64
                            "MAIL FROM:<game@example.org>", "RCPT TO:<ann@example.org>", "RCPT TO:<bob@example.org>",
                            "DATA", "QUIT"));
    for (const char* part : {"Subject: LJQ Log Mail\n", "Attachment: DefaultLogName.txt Please login Mail to downland",
                             "attachment; filename=\"DefaultLogName.txt\"", "Zmlyc3QK56ys5LqMCg==" /* both lines */})
        EXPECT_THAT(server.message, HasSubstr(part));
    EXPECT_THAT(log, Not(Contains(HasSubstr("sesame"))));
}

TEST_F(LogMailTest, AServerThatCannotProveItselfGetsNeitherLoginNorMail) {
    const struct {
        const char* certifiedFor;
        bool isTrusted, offersTls;
        const char* error;
    } servers[] = {{"IP:127.0.0.1", false, true, "certificate"},
                   {"DNS:elsewhere.example.org", true, true, "certificate"},
                   {"IP:127.0.0.1", true, false, "SSL level"}};
    for (const auto& [certifiedFor, isTrusted, offersTls, error] : servers) {
        SmtpServer server(certifiedFor, certificate, offersTls);
        PerRun<MailTrust>().authorities = isTrusted ? certificate : "";
        EXPECT_THAT(SendTo(server), AllOf(StartsWith("[Log message] "), HasSubstr(error)));
        EXPECT_THAT(server.Commands(), testing::Each(AnyOf(StartsWith("EHLO"), "STARTTLS", "QUIT")));
    }
}

TEST_F(LogMailTest, BadSettingsAndCancellingEndInOneErrorLineEach) {
    LogEmailSender::SendEmail();
    setting.MailSMTPClient = "127.0.0.1:1";
    LogEmailSender::SendEmail();
    LogEmailSender::CancelSend();
    LogEmailSender::CancelSend();
    setting.MailToAccountList = {"ann@example.org>\r\nRCPT TO:<eve@example.org"};
    LogEmailSender::SendEmail();
    setting.MailToAccountList = {};
    LogEmailSender::SendEmail();
    Frames(3);
    EXPECT_THAT(log, ElementsAre("The mail has no server.", "game@example.org Send To ann@example.org... ",
                                 "[Log message] Send canceled.", "The mail's recipient is malformed.",
                                 "The mail has no recipient."));
}

} // namespace
} // namespace kelp
