/*
 * Splits a script line into words in the constructor and hands them out from the front. Each word
 * remembers whether it was quoted, because that decides its meaning: a quoted target is a label, a
 * quoted value is text, and a quoted word is no keyword. The Take methods remove what they return
 * and throw std::invalid_argument when the line is too short or unreadable; TakeIf and
 * TakeTrailingSeconds leave the words alone when the keyword is absent.
 */
#include "drive/Words.h"

#include "engine/base/Strings.h"

namespace kelp {
namespace {

constexpr std::pair<char, double> SecondsPerUnit[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
constexpr std::pair<std::string_view, const char*> CellTypes[] = {
    {"int:", "Int32"}, {"bool:", "Boolean"}, {"float:", "Single"}, {"string:", "String"}};

double ToNumber(std::string_view text) {
    if (const auto number = ParseDouble(text.substr(text.starts_with('+') ? 1 : 0))) return *number;
    throw std::invalid_argument("\"" + std::string(text) + "\" is no number");
}

// "1.5m" gives 1.5 * 60 = 90, "-2h" gives -7200, and a bare number is in seconds.
double ToSeconds(std::string_view text) {
    for (const auto& [unit, seconds] : SecondsPerUnit)
        if (text.ends_with(unit)) return ToNumber(text.substr(0, text.size() - 1)) * seconds;
    return ToNumber(text);
}

} // namespace

Words::Words(std::string_view line) {
    // A # starts a comment only where a word would begin; in "a#b" it is part of the word.
    for (line = Trim(line); !line.empty() && !line.starts_with('#'); line = Trim(line)) {
        if (line.starts_with('"') || line.starts_with('\'')) {
            words.push_back(ReadQuoted(line));
        } else {
            words.push_back({std::string(line.substr(0, line.find_first_of(" \t")))});
            line.remove_prefix(words.back().text.size());
        }
    }
}

// Leaves `rest` just behind the closing quote.
Words::Word Words::ReadQuoted(std::string_view& rest) {
    const char quote = rest.front();
    std::string text;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == quote) {
            rest.remove_prefix(i + 1);
            return {text, true};
        }
        // Only double quotes know escapes: \n is a line break, and any other escaped character
        // stands for itself. In single quotes a backslash is plain text.
        const bool isEscape = quote == '"' && rest[i] == '\\' && i + 1 < rest.size();
        if (isEscape) ++i;
        text += isEscape && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw std::invalid_argument("a quote is not closed");
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) throw std::invalid_argument("\"" + words.front().text + "\" is one word too many");
}

std::string Words::Take() {
    if (IsEmpty()) throw std::invalid_argument("the line ends too soon");
    std::string text = std::move(words.front().text);
    words.pop_front();
    return text;
}

bool Words::TakeIf(std::string_view keyword) {
    if (IsEmpty() || IsNextQuoted() || words.front().text != keyword) return false;
    words.pop_front();
    return true;
}

std::optional<double> Words::TakeTrailingSeconds(std::string_view keyword) {
    // Looks at the last two words only. The size test must come first, as end()[-2] needs two
    // words.
    if (words.size() < 2 || words.end()[-2].isQuoted || words.end()[-2].text != keyword) return std::nullopt;
    const double seconds = ToSeconds(words.back().text);
    words.resize(words.size() - 2);
    return seconds;
}

double Words::TakeNumber() {
    return ToNumber(Take());
}

double Words::TakeSeconds() {
    return ToSeconds(Take());
}

Target Words::TakeTarget() {
    if (IsNextQuoted()) return Target::Label(Take());
    const std::string word = Take();
    const std::vector<std::string_view> sides = Split(word, ',');
    // One comma makes a point, so "0.5,0.25" is read as fractions, and an unquoted name with a
    // single comma throws as no number.
    if (sides.size() != 2) return Target::Path(word);
    return Target::Point(Vec2(ToNumber(sides[0]), ToNumber(sides[1])));
}

std::string Words::TakeSaveKey() {
    const std::string word = Take();
    // "int:coins" becomes "PersistenceData_System.Int32_coins"; a word without a known prefix is
    // the key as it stands.
    for (const auto& [prefix, type] : CellTypes)
        if (word.starts_with(prefix))
            return "PersistenceData_System." + std::string(type) + "_" + word.substr(prefix.size());
    return word;
}

SaveValue Words::TakeSaveValue() {
    if (IsNextQuoted()) return Take();
    // Truth values are stored as the ints 1 and 0. Quoted, the same words stay text.
    if (TakeIf("true")) return 1;
    if (TakeIf("false")) return 0;
    const std::string word = Take();
    if (const std::optional<int> whole = ParseInt(word)) return *whole;
    return static_cast<float>(ToNumber(word));
}

} // namespace kelp
