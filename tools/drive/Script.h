#pragma once

#include "Table.h"
#include "drive/Driver.h"
#include "drive/Words.h"

/// Adds a verb to the scripts. Write it at namespace scope in a file under tools/, followed by a body that takes the
/// rest of its line from `words`, acts through `driver` or `script`, and throws if it cannot.
#define KELP_VERB(name, usage)                                                                                   \
    static void RunVerb_##name(::kelp::Script&, ::kelp::Driver&, ::kelp::Words&);                                \
    static const bool isVerbAdded_##name = ::kelp::Verbs::Add(#name, {usage, RunVerb_##name});                   \
    static void RunVerb_##name([[maybe_unused]] ::kelp::Script& script, [[maybe_unused]] ::kelp::Driver& driver, \
                               [[maybe_unused]] ::kelp::Words& words)

/// Adds a condition for `expect` and `wait until`. The body takes its words and returns a Finding.
#define KELP_CONDITION(name)                                                                    \
    static ::kelp::Finding Observe_##name(::kelp::Script&, ::kelp::Words&);                     \
    static const bool isConditionAdded_##name = ::kelp::Conditions::Add(#name, Observe_##name); \
    static ::kelp::Finding Observe_##name([[maybe_unused]] ::kelp::Script& script,              \
                                          [[maybe_unused]] ::kelp::Words& words)

namespace kelp {

struct Finding {
    bool holds = false;
    std::string seen; // for the message, whichever way the script wanted it
};

/// Runs play scripts through a Driver: one verb to a line (see docs/scenarios.md).
class Script {
public:
    explicit Script(Driver& driver) : driver(driver) {}

    /// A failure throws std::runtime_error with the file, the line and what was seen.
    void RunFile(const std::filesystem::path& file);
    /// As RunFile, for lines that stand in a test.
    void Run(std::string_view text, const std::string& name = "script");

    /// Where a path that the running script names leads.
    std::filesystem::path Locate(const std::string& path) const;
    /// Looks at the condition that the words spell, which may start with "not".
    Finding Observe(Words words);

    /// Saved values as `remember` found them.
    SaveValues remembered;

private:
    void RunLine(std::string_view line);

    Driver& driver;
    std::vector<std::filesystem::path> openFiles; // the innermost last
};

struct Verb {
    const char* usage; // its arguments
    void (*run)(Script&, Driver&, Words&);
};

using Verbs = Table<Verb>;
using Conditions = Table<Finding (*)(Script&, Words&)>;

/// Takes an operator (==, !=, <, <=, >, >=, contains) and a value, and holds `actual` against them.
/// `remembered` is what the word of that name stands for.
bool TakeComparison(Words& words, const SaveValue& actual, const SaveValue* remembered = nullptr);

} // namespace kelp
