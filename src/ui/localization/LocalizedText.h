#pragma once

#include "engine/canvas/Text.h"

namespace kelp {

struct LanguageFontData;

/// Refreshes the Text on its object just after it becomes active, and whenever the language changes.
class LanguageFollower : public Component {
public:
    virtual void SetLocalizedText() = 0;

protected:
    Text& ThisText() const;

private:
    void OnEnable() override;
};

/// Shows the text of a tag. With a blank tag it leaves the text alone.
class LocalizedText : public LanguageFollower {
public:
    KELP_FIELDS(_txtTag)

    void SetTag(const std::string& tag);
    void SetLocalizedText() override;

private:
    TextTag _txtTag;
};

/// Sets a text that code fills in the font of the current language.
class LocalizedFontText : public LanguageFollower {
public:
    void SetLocalizedText() override;
};

/// A text control that shows a tag in the language's font, and can size itself by the length of its text.
class SmartLocalizedText : public Text {
public:
    KELP_FIELDS_FROM(Text, Tag_Localized, UseBestFit, MinSize, MaxSize)

    void SetText(std::string newText) override;
    void SetLocalizedText();
    void FitBestSize();
    void FitFontSize(const LanguageFontData& fontData);

    TextTag Tag_Localized;
    bool UseBestFit = false;
    int MinSize = 30;
    int MaxSize = 60;

private:
    void OnEnable() override;
};

} // namespace kelp
