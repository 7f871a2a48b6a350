#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelp {

/// A program's arguments, taken out one by one: flags and options first, then plain words.
/// A mistake in them throws std::invalid_argument.
class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> arguments) : arguments(std::move(arguments)) {}

    /// Whether a flag such as "--help" is there.
    bool TakeFlag(const std::string& name);
    /// What follows an option such as "--window".
    std::optional<std::string> TakeOption(const std::string& name);
    std::optional<int> TakeInt(const std::string& name);
    /// The next argument, unless it starts with a dash.
    std::optional<std::string> TakeWord();
    /// Throws if anything was not taken.
    void ExpectEnd() const;

private:
    std::vector<std::string> arguments;
};

} // namespace kelp
