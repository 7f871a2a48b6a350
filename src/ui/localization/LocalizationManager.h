#pragma once

#include "core/app/Singleton.h"
#include "engine/base/Event.h"
#include "engine/base/Format.h"
#include "ui/localization/StringTable.h"

namespace kelp {

struct Language;

struct LocalizationEvent {
    /// Raised with the new code, after its texts are in place.
    static Event<std::string>& OnLanguageChangedEvent();
};

/// The chosen language and its texts.
class LocalizationModel {
public:
    static constexpr const char* EnglishLanguageCode = "en";
    static constexpr const char* DefaultLanguageCode = EnglishLanguageCode;
    static constexpr const char* CurrentLangSaveKey = "CurrentLangSaveKey";

    LocalizationModel();

    std::string GetTextByTag(std::string_view tag, std::span<const FormatArg> args) const;
    /// Saves the choice and tells every text of it.
    void SetLanguage(const std::string& code, StringTable table, const Language* language);
    void LoadAllText(StringTable table) { _tagToText = std::move(table); }
    bool IsUsingEnglish() const { return CurrentLanguageCode == EnglishLanguageCode; }

    std::string CurrentLanguageCode;
    const Language* CurrentLanguage = nullptr; // null for a code that is not in LocalizationConfig
    bool IsReadSuccess = false;                // the chosen language has a table of its own

private:
    static std::string GetSystemLanguageCode();

    StringTable _tagToText;
};

/// Looks up every text that the player sees.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    /// The tag's text in the current language, filled like a Format pattern.
    /// A tag that no text has reads "(unset tag)", and is a fault.
    template <class... Args>
    static std::string GetTextByTag(std::string_view tag, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return Instance().Model.GetTextByTag(tag, list);
    }

    /// A language without a table shows the English texts.
    void SetLanguage(const std::string& code);
    bool IsAsianCharactor() const { return Model.CurrentLanguageCode == "zh" || Model.CurrentLanguageCode == "jp"; }

    LocalizationModel Model;

private:
    friend Singleton;
    LocalizationManager() { Init(); }
    void Init();
    /// Whether the language has a table, and that table or else the English one.
    static std::pair<bool, StringTable> ReadFormXML(const std::string& code);
};

} // namespace kelp
