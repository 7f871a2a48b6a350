#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace kelp {

class Font;
struct LanguageFontData;

/// Estimates how much room a text takes at font size 1. An empty text has the lowest int as its height.
class TextSizeProvider {
public:
    static constexpr Vec2 ChineseSize{1, 1.3f};

    /// From the language's unit sizes.
    static Vec2 GetUnitTextSize(std::string_view text, const LanguageFontData& fontData);
    /// From the glyphs themselves, each in whole units.
    static Vec2Int GetUnitTextSizeDy(std::string_view text, const Font& font);
    static bool ContainChinese(std::string_view text);
    static Vec2 GetCharSize(char32_t character, const LanguageFontData& fontData);
};

} // namespace kelp
