#pragma once

#include <filesystem>

#include "core/config/ScriptableSingleton.h"

namespace kelp {

/// The settings of the log console, its gesture and its mail.
class LogSetting : public ScriptableSingleton<LogSetting> {
public:
    KELP_FIELDS(PageLength, ClickInterval, OpenEntryClickCount, OpenEntryHoldPointerTime, ExportFileSavePath, FrontSize,
                MailToAccountList, MailSenderAccount, MailSMTPClient, MailLoginPage)
    void AfterRead(const DataReader& reader) const;

    static constexpr const char* ConfigName = "LogSetting";
    static constexpr const char* MailLogFileName = "DefaultLogName.txt";

    std::filesystem::path FullExportFileSavePath() const;
    std::filesystem::path ExportFileSaveDirectory() const { return FullExportFileSavePath().parent_path(); }
    int MaxDisplayHeight() const;
    /// Never shipped: it is KELPWOOD_MAIL_PASSWORD of the environment, or else the credential mail_password.
    static std::string MailSenderPassword();

    int PageLength = 100;       // messages
    float ClickInterval = 0.5f; // seconds
    int OpenEntryClickCount = 5;
    float OpenEntryHoldPointerTime = 3;         // seconds
    std::string ExportFileSavePath = "log.txt"; // in the data folder
    int FrontSize = 15;                         // of the lines' font
    std::vector<std::string> MailToAccountList;
    std::string MailSenderAccount; // also the login name
    std::string MailSMTPClient;    // HOST or HOST:PORT
    std::string MailLoginPage;     // where the recipients read their mail
};

} // namespace kelp
