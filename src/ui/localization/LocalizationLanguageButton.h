#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Text;
class ToggleButton;
struct Language;

/// One row of the language screen.
class LocalizationLanguageButton : public Component {
public:
    KELP_FIELDS(Toggle, _selectedColor, _unselectedColor, _languageName)

    void SetData(const Language& language);
    /// Colours the name by whether this is the current language.
    void Refresh() { RefreshColor(IsCurrent()); }
    void RefreshColor(bool isSelected);
    void ChangeLanguage() const;
    void OnToggleChange(bool isSelected);
    bool IsCurrent() const;

    std::string LanguageCode = "en";
    Ref<ToggleButton> Toggle;

private:
    Color _selectedColor;
    Color _unselectedColor;
    Ref<Text> _languageName;
};

} // namespace kelp
