/*
 * Lets the player mark a language and apply it with the confirm button. The language buttons are
 * built once and kept; each enable refreshes them and selects the language in use, which drops a
 * choice that was not confirmed. Marking a toggle just moves the index.
 */
#include "ui/screens/LocalizationDialog.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "ui/localization/LocalizationConfig.h"
#include "ui/localization/LocalizationLanguageButton.h"
#include "ui/toggles/ToggleButton.h"
#include "ui/toggles/ToggleGroup.h"

namespace kelp {

KELP_COMPONENT(LocalizationDialog);

void LocalizationDialog::OnEnable() {
    if (_languageButtons.empty()) BuildButtons();
    for (int i = 0; i < std::ssize(_languageButtons); ++i) {
        _languageButtons[i]->Refresh();
        if (_languageButtons[i]->IsCurrent()) _selectedIndex = i; // confirming without a choice keeps the language
    }
    _group->Init(_selectedIndex);
    WhileActive(_group->OnToggleChange, [this](int index) { Select(index); });
    WhileActive(_btnSelected->OnClick, [this] {
        _languageButtons.at(_selectedIndex)->ChangeLanguage();
        Deactivate();
    });
}

void LocalizationDialog::BuildButtons() {
    for (const Language& language : LocalizationConfig::Instance().LanguageList) {
        LocalizationLanguageButton& button = Instantiate(*_languageTemplate, _languageParent.Get());
        button.Object().SetName(language.LangaugeCode);
        button.Object().SetActive(true);
        // Toggles and buttons are added in the same order, as the group's index is used to look up
        // _languageButtons.
        _group->AddToggle(button.Toggle);
        button.SetData(language);
        _languageButtons.emplace_back(button);
    }
}

void LocalizationDialog::Select(int index) {
    _selectedIndex = index;
    // Goes through all buttons, so the one chosen before is unmarked as well.
    for (int i = 0; i < std::ssize(_languageButtons); ++i) _languageButtons[i]->OnToggleChange(i == index);
}

} // namespace kelp
