#pragma once

#include "diagnostics/terminal/CommandHandler.h"
#include "engine/base/Format.h"

namespace kelp {

/// Marks a function as a command. A class lists its marks in a static Commands().
struct RegisterCommandAttribute {
    std::string HandlerName;
    CommandHandler Handler;
    std::string Name; // if empty: the handler's, without "Command"
    std::string Help;
    std::string Hint;
};

/// One registered command.
struct CommandInfo {
    CommandHandler MethodInfo;
    int MinArgCount = 0;
    std::string Help;
    std::string Hint;
};

/// Runs typed lines. Commands are named in any case; words are parted by spaces, without quoting.
class CommandShell {
public:
    using CommandInfos = std::vector<std::pair<std::string, CommandInfo>>;

    /// Those of the whole game.
    void RegisterCommands();
    template <class T>
    void RegisterCommands() {
        for (const RegisterCommandAttribute& mark : T::Commands())
            AddCommand(NameOf(mark), mark.Handler, mark.Help, mark.Hint);
    }
    /// A name that is taken is an error, and keeps its command.
    void AddCommand(const std::string& name, const CommandHandler& handler, std::string help, std::string hint);
    /// By lower-case name, in the order they were added.
    const CommandInfos& GetCommandInfos() const { return _commandInfos; }
    /// Null, and an error, when there is none.
    const CommandInfo* Require(const std::string& key);

    void RunCommand(std::string_view line);
    /// What the handler throws goes to the log, not to IssuedErrorMessage.
    void RunCommand(const std::string& key, const std::vector<std::string>& args);
    /// Takes the text before the next space off the line.
    static std::string EatArgument(std::string_view& line);

    template <class... Args>
    void IssueErrorMessage(std::string_view format, const Args&... args) {
        IssuedErrorMessage = Format(format, args...);
    }

    std::optional<std::string> IssuedErrorMessage;

private:
    static std::string NameOf(const RegisterCommandAttribute& mark);
    const CommandInfo* Find(const std::string& key) const;

    CommandInfos _commandInfos;
};

} // namespace kelp
