/*
 * Turns one typed word into a command parameter of type int, float, bool or std::string.
 * CommandHandler calls Read for each word it uses; Read throws when the word does not parse, and
 * the shell catches that and logs it. A further type needs its own branch in Parse and its own
 * name.
 */
#include "diagnostics/terminal/CommandHandler.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace kelp {
namespace {

std::optional<bool> ParseBool(const std::string& word) {
    const std::string lower = ToLower(word);
    // Case does not matter, so "TRUE" is true, but "1" and "yes" are refused.
    return lower == "true" || lower == "false" ? std::optional(lower == "true") : std::nullopt;
}

template <class T>
std::optional<T> Parse(const std::string& word) {
    if constexpr (std::is_same_v<T, int>) return ParseInt(word);
    if constexpr (std::is_same_v<T, float>) return ParseDouble(word);
    if constexpr (std::is_same_v<T, bool>) return ParseBool(word);
    if constexpr (std::is_same_v<T, std::string>) return word;
}

} // namespace

template <class T>
const char* CommandArgument<T>::Name() {
    if (std::is_same_v<T, int>) return "Int32";
    if (std::is_same_v<T, float>) return "Single";
    return std::is_same_v<T, bool> ? "Boolean" : "String";
}

template <class T>
T CommandArgument<T>::Read(const std::string& word) {
    if (const std::optional<T> value = Parse<T>(word)) return *value;
    throw std::invalid_argument(Format("\"{0}\" is no {1}", word, Name()));
}

// The template bodies are seen only in this unit, so a type that is not listed here fails at link
// time. Optional parameters inherit from these four.
template struct CommandArgument<int>;
template struct CommandArgument<float>;
template struct CommandArgument<bool>;
template struct CommandArgument<std::string>;

} // namespace kelp
