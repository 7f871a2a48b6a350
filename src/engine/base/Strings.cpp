/*
 * Trims, splits, joins, replaces and parses texts and decodes UTF-8, without any shared state.
 * Trim and Split return views, so the text given to them must outlive their results.
 */
#include "engine/base/Strings.h"

#include <bit>
#include <charconv>

namespace kelp {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must stop at the very end: "12px" stops after two characters and gives nothing, and
    // so does a number out of range. A leading plus sign is not accepted either.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Each round cuts off a piece and its separator, and the rest is the last piece: "a,,b" gives
    // "a", "" and "b", and an empty text gives one empty piece.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Comparing addresses finds the first piece, so an empty first piece is still followed by
        // a separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` matches at every position, so the loop below would not end.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" by "aa" does not match its own
    // output.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence's length: 0xC3 is 11000011, so two bytes, and
        // 0x7F >> 2 keeps its low five bits.
        const int length = std::countl_one(lead); // 0 for ASCII
        char32_t character = lead & (0x7Fu >> length);
        int read = 1;
        // Stops before a byte that continues nothing, so a cut-off sequence does not swallow the
        // character after it.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
            character = character << 6 | (text[at++] & 0x3F);
        // A length of 1 means a stray continuation byte.
        const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += sound ? character : U'\uFFFD';
    }
    return characters;
}

} // namespace kelp
