/*
 * Measures a text as one line: widths add up and the tallest character gives the height. The sizes
 * come from the language's units or from a font's glyphs. In the unit-based estimate, a single
 * Chinese character makes the whole text return the fixed ChineseSize.
 */
#include "ui/localization/TextSizeProvider.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Font.h"
#include "ui/localization/LocalizationConfig.h"

namespace kelp {

Vec2 TextSizeProvider::GetUnitTextSize(std::string_view text, const LanguageFontData& fontData) {
    if (ContainChinese(text)) {
        Log::Info("is chinese ");
        return ChineseSize;
    }
    Vec2 size(0, INT_MIN);
    for (const char32_t character : DecodeUtf8(text)) {
        const Vec2 own = GetCharSize(character, fontData);
        // With units of 0.5 by 1, "a b" is 0.5 + 0 + 0.5 = 1 wide and 1 high.
        size = {size.x + own.x, std::max(size.y, own.y)};
    }
    return size;
}

Vec2Int TextSizeProvider::GetUnitTextSizeDy(std::string_view text, const Font& font) {
    Vec2Int size(0, INT_MIN);
    for (const char32_t character : DecodeUtf8(text)) {
        if (!font.HasGlyph(character)) Log::Error("Get CharacterInfo failed");
        const Glyph glyph = font.HasGlyph(character) ? font.GlyphOf(character) : Glyph();
        // Rounding comes before the sum, so three glyphs 1.4 wide give 3, not 4.
        const Vec2Int own(glm::round(glyph.max - glyph.min));
        size = {size.x + own.x, std::max(size.y, own.y)};
    }
    return size;
}

bool TextSizeProvider::ContainChinese(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t c) { return c >= U'\u4E00' && c <= U'\u9FBB'; });
}

Vec2 TextSizeProvider::GetCharSize(char32_t character, const LanguageFontData& fontData) {
    return character == U' ' ? Vec2(0) : Vec2(fontData.FontTextUnitWidth, fontData.FontTextUnitHeight);
}

} // namespace kelp
