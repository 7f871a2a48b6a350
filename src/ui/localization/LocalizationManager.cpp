/*
 * Keeps the current language and its table of texts, and looks texts up by tag. The model picks a
 * code as it is built, but has no texts until the manager's Init reads the table. A later change
 * goes through the manager, which reads the new table, to the model, which saves the code and
 * tells the listeners. A code without a table file gets the default language's texts.
 */
#include "ui/localization/LocalizationManager.h"

#include "core/config/VDebug.h"
#include "core/save/Storage.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "ui/localization/LocalizationConfig.h"

namespace kelp {
namespace {

struct LanguageListeners {
    Event<std::string> onChange;
};

} // namespace

Event<std::string>& LocalizationEvent::OnLanguageChangedEvent() {
    return PerRun<LanguageListeners>().onChange;
}

// A saved choice wins over the default. The second initialiser reads the first one's result, so
// CurrentLanguageCode has to be declared before CurrentLanguage.
LocalizationModel::LocalizationModel()
    : CurrentLanguageCode(Storage::Instance().HasKey(CurrentLangSaveKey)
                              ? Storage::Instance().GetString(CurrentLangSaveKey, DefaultLanguageCode)
                              : GetSystemLanguageCode()),
      CurrentLanguage(LocalizationConfig::Instance().GetLanguage(CurrentLanguageCode)) {}

// The game starts in English everywhere, until the player chooses.
std::string LocalizationModel::GetSystemLanguageCode() {
    VDebug::Log("Current systemlanguageName : " + Device::Current().language);
    return DefaultLanguageCode;
}

std::string LocalizationModel::GetTextByTag(std::string_view tag, std::span<const FormatArg> args) const {
    const auto found = _tagToText.find(tag);
    if (found != _tagToText.end()) return FormatList(found->second, args);
    // A missing tag is reported with the table's file name, and the caller gets a visible marker
    // in place of the text.
    ReportFault(Format("{0}: no text has the tag \"{1}\"", StringTableFile(CurrentLanguageCode), tag));
    return "(unset tag)";
}

void LocalizationModel::SetLanguage(const std::string& code, StringTable table, const Language* language) {
    CurrentLanguage = language;
    CurrentLanguageCode = code;
    Storage::Instance().SetString(CurrentLangSaveKey, code);
    LoadAllText(std::move(table));
    // Raised last, so that listeners who read texts or the current language already get the new
    // ones.
    LocalizationEvent::OnLanguageChangedEvent().Raise(code);
}

void LocalizationManager::Init() {
    auto [found, table] = ReadFormXML(Model.CurrentLanguageCode);
    Model.IsReadSuccess = found;
    // The usual start only loads the texts: the code is neither saved again nor announced as a
    // change.
    if (found) return Model.LoadAllText(std::move(table));
    const std::string fallback = LocalizationModel::DefaultLanguageCode;
    // The table already holds the default language's texts here, so the code and language are
    // brought into line with it. This also saves the default over the code that had no table.
    // IsReadSuccess stays false.
    Model.SetLanguage(fallback, std::move(table), LocalizationConfig::Instance().GetLanguage(fallback));
}

void LocalizationManager::SetLanguage(const std::string& code) {
    auto [found, table] = ReadFormXML(code);
    Model.IsReadSuccess = found;
    Model.SetLanguage(code, std::move(table), LocalizationConfig::Instance().GetLanguage(code));
}

std::pair<bool, StringTable> LocalizationManager::ReadFormXML(const std::string& code) {
    const bool found = Resources::Exists(StringTableFile(code));
    VDebug::Log("Localization", "Load data file " + ToLower(code) + (found ? " success " : " failed "));
    // The flag tells whether the code has a table of its own; the table beside it is usable either
    // way, being the default one when it has not.
    return {found, ReadStringTable(found ? code : LocalizationModel::DefaultLanguageCode)};
}

} // namespace kelp
