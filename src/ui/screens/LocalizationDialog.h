#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class LocalizationLanguageButton;
class ToggleGroup;

/// Lists the languages; choosing one switches to it at once.
class LocalizationDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, _btnSelected, _languageTemplate, _languageParent, _group)

private:
    void OnEnable() override;
    void BuildButtons();
    void Select(int index);

    Ref<Button> _btnSelected;
    Ref<LocalizationLanguageButton> _languageTemplate;
    Ref<Transform> _languageParent;
    Ref<ToggleGroup> _group;
    std::vector<Ref<LocalizationLanguageButton>> _languageButtons;
    int _selectedIndex = 0;
};

} // namespace kelp
