/*
 * Keeps on-screen texts in step with the current language. The components subscribe to the
 * language event when they are enabled, then take their string, their font style or both from
 * LocalizationManager. LanguageFollower works on a Text of the same object and leaves the refresh
 * to its subclasses, whereas SmartLocalizedText is itself the Text and can also choose its font
 * size.
 */
#include "ui/localization/LocalizedText.h"

#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "ui/localization/LocalizationConfig.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/TextSizeProvider.h"

namespace kelp {

KELP_COMPONENT(LocalizedText);
KELP_COMPONENT(LocalizedFontText);
KELP_COMPONENT(SmartLocalizedText);

namespace {

constexpr float RefreshDelay = 0.01f; // seconds

// Default font data stands in while CurrentLanguage is null, so callers need no check of their
// own.
LanguageFontData CurrentFontData() {
    const Language* language = LocalizationManager::Instance().Model.CurrentLanguage;
    return language ? language->FontData : LanguageFontData();
}

void UseCurrentFont(Text& text) {
    const FontStyle font = CurrentFontData().Font;
    text.bold = font.bold;
    text.lineSpacing = font.lineSpacing;
}

} // namespace

Text& LanguageFollower::ThisText() const {
    return Object().Get<Text>();
}

void LanguageFollower::OnEnable() {
    WhileActive(LocalizationEvent::OnLanguageChangedEvent(), [this] { SetLocalizedText(); });
    After(this, Wait::RealSeconds(RefreshDelay), [this] { SetLocalizedText(); });
}

void LocalizedText::SetTag(const std::string& tag) {
    _txtTag = tag;
    SetLocalizedText();
}

void LocalizedText::SetLocalizedText() {
    if (!Trim(_txtTag).empty()) ThisText().SetText(LocalizationManager::GetTextByTag(_txtTag));
}

void LocalizedFontText::SetLocalizedText() {
    UseCurrentFont(ThisText());
}

void SmartLocalizedText::OnEnable() {
    Text::OnEnable();
    SetLocalizedText();
    WhileActive(LocalizationEvent::OnLanguageChangedEvent(), [this] { SetLocalizedText(); });
}

void SmartLocalizedText::SetText(std::string newText) {
    Text::SetText(std::move(newText));
    if (UseBestFit) FitBestSize();
}

void SmartLocalizedText::SetLocalizedText() {
    if (Tag_Localized.empty()) return;
    UseCurrentFont(*this);
    // This goes through the override above, so with UseBestFit on, each new translation is fitted
    // again.
    SetText(LocalizationManager::GetTextByTag(Tag_Localized));
}

void SmartLocalizedText::FitBestSize() {
    FitFontSize(CurrentFontData());
}

void SmartLocalizedText::FitFontSize(const LanguageFontData& fontData) {
    const Vec2 box = GetRect().Size();
    const auto length = static_cast<float>(DecodeUtf8(GetText()).size());
    // The height sets the size and the width can only lower it. With units of 1 by 1.25, a box of
    // 200 by 50 and ten characters give min(50 / 1.25, 200 / 10) = 20, which a MinSize of 30
    // raises to 30, so the text may then outgrow its box.
    float fitting = box.y / fontData.FontTextUnitHeight;
    if (length > 0) fitting = std::min(fitting, box.x / (fontData.FontTextUnitWidth * length));
    SetFontSize(std::max(static_cast<float>(MinSize), std::min(std::floor(fitting), static_cast<float>(MaxSize))));
}

} // namespace kelp
