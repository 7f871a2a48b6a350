/*
 * Each Take method removes what it finds from the one shared list, so later calls see only the
 * rest. Values go with their options, which keeps TakeWord from mistaking them for words, and
 * ExpectEnd comes last.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace kelp {

bool CommandLine::TakeFlag(const std::string& name) {
    // Every copy goes, so a repeated flag counts once.
    return std::erase(arguments, name) > 0;
}

std::optional<std::string> CommandLine::TakeOption(const std::string& name) {
    const auto option = std::ranges::find(arguments, name);
    // Only the first match is taken; a second one stays for ExpectEnd to refuse.
    if (option == arguments.end()) return std::nullopt;
    // "--window --help" is refused here, while a value such as "-5" passes.
    if (option + 1 == arguments.end() || option[1].empty() || option[1].starts_with("--"))
        throw std::invalid_argument(name + " needs a value");
    std::string value = option[1];
    arguments.erase(option, option + 2);
    return value;
}

std::optional<int> CommandLine::TakeInt(const std::string& name) {
    const std::optional<std::string> text = TakeOption(name);
    if (text && !ParseInt(*text)) throw std::invalid_argument(name + " needs a number");
    return text ? ParseInt(*text) : std::nullopt;
}

std::optional<std::string> CommandLine::TakeWord() {
    if (arguments.empty() || arguments.front().starts_with('-')) return std::nullopt;
    std::string word = arguments.front();
    arguments.erase(arguments.begin());
    return word;
}

void CommandLine::ExpectEnd() const {
    if (!arguments.empty()) throw std::invalid_argument("unknown argument " + arguments.front() + " (try --help)");
}

} // namespace kelp
