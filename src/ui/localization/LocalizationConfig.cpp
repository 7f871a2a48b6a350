/*
 * Finds a language by a linear search for its code, the first match winning, and returns a pointer
 * into LanguageList itself, so the list must not be resized while a caller holds it.
 */
#include "ui/localization/LocalizationConfig.h"

namespace kelp {

KELP_SETTINGS(LocalizationConfig);

const Language* LocalizationConfig::GetLanguage(const std::string& code) const {
    const auto found = std::ranges::find(LanguageList, code, &Language::LangaugeCode);
    return found == LanguageList.end() ? nullptr : &*found;
}

} // namespace kelp
