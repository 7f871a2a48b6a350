/*
 * Turns tagged text into styled characters and breaks those into lines measured in ems. ForEachRun
 * walks the text with OpenTags as its state, and both ParseRichText and WithoutTags read through
 * it, so they agree on what counts as a tag. The TextLayout constructor then calls AddLine
 * repeatedly; each call adds one line and returns where the next begins. Lines and pens hold
 * indices into the character vector, so they make sense only together with that same vector.
 */
#include "engine/canvas/TextLayout.h"

#include <charconv>

#include "engine/base/Strings.h"
#include "engine/render/Font.h"

namespace kelp {
namespace {

constexpr float BoldAdvance = 0.03f; // ems
constexpr char32_t FirstIdeograph = 0x2E80;
constexpr std::u32string_view NeverStartALine = U"，。、；：？！）》】」』”’…％～,.;:?!)]%";
constexpr std::u32string_view NeverEndALine = U"（《【「『“‘([";

// Bright enough to read on dark panels.
constexpr std::pair<std::string_view, unsigned> NamedColors[] = {
    {"white", 0xffffff},  {"black", 0x000000}, {"grey", 0x9aa7bd},   {"red", 0xff5a5a},    {"green", 0x6fe36a},
    {"yellow", 0xffd84a}, {"blue", 0x5ab0ff},  {"orange", 0xffa23a}, {"purple", 0xc58bff}, {"cyan", 0x5ae6f0}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors)
        if (text == name) return Color::FromHex(rgb);
    const bool hasAlpha = text.size() == std::size("#rrggbbaa") - 1;
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::size("#rrggbb") - 1)) return {};
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so "#12zz56" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // For "#ff000080" the colour is 0xff0000 and the alpha 128 / 255, about 0.5.
    return hasAlpha ? Color::FromHex(bits >> 8, static_cast<float>(bits & 255) / 255) : Color::FromHex(bits);
}

std::string_view Unquoted(std::string_view text) {
    const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

/// The tags that are open at a point of the text.
struct OpenTags {
    /// False if it is no tag, or closes nothing.
    bool Take(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=";
        if (tag == "b") {
            ++bolds;
        } else if (tag == "/b" && bolds > 0) {
            --bolds;
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else {
            // A closing tag with nothing to close also lands here and is refused, so it stays in
            // the text.
            const auto color =
                tag.starts_with(ColorTag) ? ParseColor(Unquoted(tag.substr(ColorTag.size()))) : std::nullopt;
            if (!color) return false;
            colors.push_back(*color);
        }
        return true;
    }

    int bolds = 0;
    std::vector<Color> colors;
};

/// Visits the stretches of text between the tags.
template <class Visit>
void ForEachRun(std::string_view text, Visit visit) {
    OpenTags open;
    while (!text.empty()) {
        const size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        const bool isTag = close != text.npos && open.Take(ToLower(text.substr(1, close - 1)));
        // Refused text runs up to the next '<', searched from 1 so that each round consumes
        // something: "<x<b>" gives the text "<x" and then the tag "<b>".
        const size_t length = isTag ? close + 1 : std::min(text.find('<', 1), text.size());
        if (!isTag) visit(text.substr(0, length), open);
        text.remove_prefix(length);
    }
}

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\u3000';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(before)) return true;
    if (NeverStartALine.find(after) != NeverStartALine.npos || NeverEndALine.find(before) != NeverEndALine.npos)
        return false;
    // "well-known" may break after its hyphen, but "10-20" may not, as digits come before 'A'.
    const bool afterHyphen = before == U'-' && after >= U'A';
    return afterHyphen || before >= FirstIdeograph || after >= FirstIdeograph;
}

/// Sets the line that starts at `begin`, and returns where the next one starts.
size_t AddLine(TextLayout& layout, const std::vector<StyledCharacter>& characters, size_t begin, float maxWidth) {
    const Font& font = Font::Default();
    TextLayout::Line line{begin, begin, 0}, lineAtBreak = line;
    size_t next = begin, nextAtBreak = begin;
    for (float pen = 0; next < characters.size() && characters[next].code != U'\n'; ++next) {
        const char32_t code = characters[next].code;
        if (next > begin) pen += font.Kerning(characters[next - 1].code, code);
        layout.pens[next] = pen;
        pen += font.GlyphOf(code).advance + (characters[next].bold ? BoldAdvance : 0);
        if (IsBlank(code)) continue;
        const bool hasInk = line.end > begin;
        // With advances of 0.5, a blank of 0.25 and no kerning, "ab cd" at a width of 1.5 notes a
        // break at "c" with the line {0, 2, 1.0}. The pen then reaches 1.75, so that line is added
        // and the next starts at 3.
        if (hasInk && MayBreakBetween(characters[next - 1].code, code))
            std::tie(lineAtBreak, nextAtBreak) = std::pair(line, next);
        // The first character with ink stays however narrow the line is; otherwise this could
        // return `begin` and the constructor would loop forever.
        if (hasInk && pen > maxWidth) {
            const bool canBreak = nextAtBreak > begin;
            layout.cutsWord |= !canBreak;
            layout.lines.push_back(canBreak ? lineAtBreak : line);
            return canBreak ? nextAtBreak : next;
        }
        line = {begin, next + 1, pen};
    }
    layout.lines.push_back(line);
    // At the end of the text this is size + 1, which stops the constructor's loop. A final newline
    // gives exactly size, and so one more, empty line.
    return next + 1;
}

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    ForEachRun(text, [&](std::string_view run, const OpenTags& open) {
        const auto color = open.colors.empty() ? std::nullopt : std::optional(open.colors.back());
        // Without '\r', a "\r\n" counts as one line break.
        for (const char32_t code : DecodeUtf8(run))
            if (code != U'\r') characters.push_back({code == U'\t' ? U' ' : code, open.bolds > 0, color});
    });
    return characters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    ForEachRun(text, [&](std::string_view run, const OpenTags&) { plain += run; });
    return plain;
}

TextLayout::TextLayout(const std::vector<StyledCharacter>& characters, float maxWidth) : pens(characters.size()) {
    if (characters.empty()) return;
    for (size_t begin = 0; begin <= characters.size();) begin = AddLine(*this, characters, begin, maxWidth);
    for (const Line& line : lines) width = std::max(width, line.width);
}

float TextLayout::Height(float lineSpacing) const {
    if (lines.empty()) return 0;
    // Three lines at a spacing of 1.5 take 1 + 2 * 1.5 = 4 line heights.
    return Font::Default().LineHeight() * (1 + static_cast<float>(lines.size() - 1) * lineSpacing);
}

} // namespace kelp
