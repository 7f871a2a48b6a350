#pragma once

#include <string>
#include <vector>

namespace kelp {

class SceneObject;
class Text;

/// A marker in a looked-up text, and what takes its place.
struct SpecialTagReplacer {
    std::string specialTag;
    std::string replaceValue;
};

/// Short ways to fill a text control. Those that take an object use its Text, and do nothing if it has none.
class LocalizationExtention {
public:
    using Replacers = std::vector<SpecialTagReplacer>;

    /// Gives the LocalizedText beside the control a new tag; does nothing without one.
    static void SetTag(Text& text, const std::string& tag);
    /// Each replacer works on the result of the one before.
    static void SetLocalizedTextByTag(Text& text, const std::string& tag, const Replacers& replacers = {});
    static void SetText(Text& text, const std::string& value);

    static void SetTag(SceneObject& object, const std::string& tag);
    static void SetLocalizedTextByTag(SceneObject& object, const std::string& tag, const Replacers& replacers = {});
    static void SetText(SceneObject& object, const std::string& value);
};

} // namespace kelp
