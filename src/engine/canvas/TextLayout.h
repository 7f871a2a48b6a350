#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace kelp {

/// One character of a text, with what the tags around it say.
struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
};

/// Reads <b>, <color=#rrggbb> and <color=name> with their closing tags. Anything else in angle brackets is text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);
std::string WithoutTags(std::string_view text);

/// A text broken into lines. All measures are in ems, so that one layout serves any font size.
struct TextLayout {
    struct Line {
        size_t begin = 0, end = 0; // characters, without the blanks at which it was broken
        float width = 0;
    };

    TextLayout() = default;
    /// Lines break at blanks, after hyphens and between Chinese characters; a word longer than a line is cut.
    TextLayout(const std::vector<StyledCharacter>& characters, float maxWidth);

    float Height(float lineSpacing) const;

    std::vector<Line> lines;
    std::vector<float> pens; // for each character, from the start of its line
    float width = 0;         // of the longest line
    bool cutsWord = false;
};

} // namespace kelp
