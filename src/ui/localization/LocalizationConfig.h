#pragma once

#include "core/config/ScriptableSingleton.h"

namespace kelp {

/// How the game's typeface, which covers every language, is set for one of them.
struct FontStyle {
    KELP_FIELDS(bold, lineSpacing)

    bool bold = false;
    float lineSpacing = 1;
};

struct LanguageFontData {
    KELP_FIELDS(Font, FontTextUnitWidth, FontTextUnitHeight)

    FontStyle Font;
    float FontTextUnitWidth = 1;  // of one character at font size 1
    float FontTextUnitHeight = 1; // of one line at font size 1
};

struct Language {
    KELP_FIELDS(LanguageName, LangaugeCode, FontData)

    std::string LanguageName; // in that language
    std::string LangaugeCode;
    LanguageFontData FontData;
};

/// The languages, in the order the language screen lists them.
class LocalizationConfig : public ScriptableSingleton<LocalizationConfig> {
public:
    KELP_FIELDS(LanguageList)

    /// Null for a code that is not listed; upper and lower case differ.
    const Language* GetLanguage(const std::string& code) const;

    std::vector<Language> LanguageList;
};

} // namespace kelp
