/*
 * Checks the console's settings and derives the export path, a height and the mail password from
 * them.
 */
#include "diagnostics/logconsole/LogSetting.h"

#include "engine/device/CredentialStore.h"
#include "engine/scene/Engine.h"

namespace kelp {

KELP_SETTINGS(LogSetting);

void LogSetting::AfterRead(const DataReader& reader) const {
    if (PageLength < 1) reader.Fail("PageLength must be at least 1");
}

std::filesystem::path LogSetting::FullExportFileSavePath() const {
    return Engine::Current().Options().dataFolder / std::filesystem::path(ExportFileSavePath).relative_path();
}

int LogSetting::MaxDisplayHeight() const {
    constexpr int VisibleHeight = 350;
    // The defaults give 15 * 100 - 350 = 1150.
    return FrontSize * PageLength - VisibleHeight;
}

std::string LogSetting::MailSenderPassword() {
    if (const char* password = std::getenv("KELPWOOD_MAIL_PASSWORD")) return password;
    return CredentialStore::Current().Get("mail_password");
}

} // namespace kelp
