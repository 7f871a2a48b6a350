/*
 * Ties one row's name, colour and toggle to a language code. SetData fills the row and shows
 * whether its language is the current one; switching the toggle on then sets the language through
 * the manager.
 */
#include "ui/localization/LocalizationLanguageButton.h"

#include "engine/canvas/Text.h"
#include "ui/localization/LocalizationConfig.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/toggles/ToggleButton.h"

namespace kelp {

KELP_COMPONENT(LocalizationLanguageButton);

void LocalizationLanguageButton::SetData(const Language& language) {
    _languageName->SetText(language.LanguageName);
    // Stored before the two calls below, since both compare this code with the current language's.
    LanguageCode = language.LangaugeCode;
    Refresh();
    Toggle->SetIsOn(IsCurrent());
}

bool LocalizationLanguageButton::IsCurrent() const {
    const Language* current = LocalizationManager::Instance().Model.CurrentLanguage;
    // There is no current language when its code is not listed, and then no row counts as
    // selected.
    return current && current->LangaugeCode == LanguageCode;
}

void LocalizationLanguageButton::RefreshColor(bool isSelected) {
    _languageName->SetColor(isSelected ? _selectedColor : _unselectedColor);
}

void LocalizationLanguageButton::ChangeLanguage() const {
    LocalizationManager::Instance().SetLanguage(LanguageCode);
}

void LocalizationLanguageButton::OnToggleChange(bool isSelected) {
    // Switching off only recolours the row, so a row that loses the selection does not touch the
    // language.
    if (isSelected) ChangeLanguage();
    RefreshColor(isSelected);
}

} // namespace kelp
