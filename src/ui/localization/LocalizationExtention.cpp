/*
 * Fills text controls in two ways: by handing a tag to the LocalizedText beside the control, or by
 * writing a finished string into the control. The overloads for objects look up the Text and then
 * do the same. Nothing is stored here, so a string written the second way is not refreshed from
 * this class when the language changes.
 */
#include "ui/localization/LocalizationExtention.h"

#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizedText.h"

namespace kelp {

void LocalizationExtention::SetTag(Text& text, const std::string& tag) {
    if (auto* localized = text.Object().Find<LocalizedText>()) localized->SetTag(tag);
}

void LocalizationExtention::SetLocalizedTextByTag(Text& text, const std::string& tag, const Replacers& replacers) {
    std::string value = LocalizationManager::GetTextByTag(tag);
    // The order counts: if the first replacement brings in the second one's marker, that marker is
    // replaced as well. Without replacers the looked-up text goes in as it is.
    for (const SpecialTagReplacer& replacer : replacers)
        value = ReplaceAll(std::move(value), replacer.specialTag, replacer.replaceValue);
    text.SetText(std::move(value));
}

void LocalizationExtention::SetText(Text& text, const std::string& value) {
    text.SetText(value);
}

void LocalizationExtention::SetTag(SceneObject& object, const std::string& tag) {
    // Needs both a Text and a LocalizedText on the object; if either is absent, nothing changes.
    if (Text* text = object.Find<Text>()) SetTag(*text, tag);
}

void LocalizationExtention::SetLocalizedTextByTag(SceneObject& object, const std::string& tag,
                                                  const Replacers& replacers) {
    if (Text* text = object.Find<Text>()) SetLocalizedTextByTag(*text, tag, replacers);
}

void LocalizationExtention::SetText(SceneObject& object, const std::string& value) {
    if (Text* text = object.Find<Text>()) text->SetText(value);
}

} // namespace kelp
