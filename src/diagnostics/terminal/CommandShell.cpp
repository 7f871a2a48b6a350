/*
 * Registers commands under lower-case names and runs typed lines against them. A line is split
 * into words; the first picks the command, and the rest go to its handler if there are enough of
 * them. An unknown name or too few words are reported in IssuedErrorMessage, which each new line
 * clears, while exceptions from the handler go to the log.
 */
#include "diagnostics/terminal/CommandShell.h"

#include "diagnostics/terminal/BuiltinCommands.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace kelp {

void CommandShell::RegisterCommands() {
    RegisterCommands<BuiltinCommands>();
}

std::string CommandShell::NameOf(const RegisterCommandAttribute& mark) {
    if (!mark.Name.empty()) return mark.Name;
    constexpr std::string_view Affix = "command";
    std::string name = ToLower(mark.HandlerName);
    // "CommandHelp" becomes "commandhelp" and then "help".
    if (const std::size_t at = name.find(Affix); at != name.npos) name.erase(at, Affix.size());
    return name;
}

void CommandShell::AddCommand(const std::string& name, const CommandHandler& handler, std::string help,
                              std::string hint) {
    const std::string key = ToLower(name);
    if (Find(key)) return IssueErrorMessage("命令 {0} 已经存在了", key);
    if (!handler.parameters.empty()) help += "\t例:" + key + " ";
    int required = 0;
    for (const CommandHandler::Parameter& parameter : handler.parameters) {
        help += (parameter.isOptional ? "（可选参数）" : "") + parameter.typeName;
        // Optional parameters do not raise the minimum, so help, whose one parameter is optional,
        // runs with 0 words.
        required += !parameter.isOptional;
    }
    _commandInfos.emplace_back(key, CommandInfo{handler, required, std::move(help), std::move(hint)});
}

const CommandInfo* CommandShell::Find(const std::string& key) const {
    const auto found = std::ranges::find(_commandInfos, key, &CommandInfos::value_type::first);
    // The result points into the vector, so it holds only until the next command is added.
    return found == _commandInfos.end() ? nullptr : &found->second;
}

const CommandInfo* CommandShell::Require(const std::string& key) {
    const CommandInfo* command = Find(key);
    if (!command) IssueErrorMessage("命令 {0} 没找到", key);
    return command;
}

std::string CommandShell::EatArgument(std::string_view& line) {
    std::string word(line.substr(0, line.find(' ')));
    // The space goes too: "help clear" loses 5 characters and leaves "clear". The min covers the
    // last word, which may have no space after it.
    line.remove_prefix(std::min(word.size() + 1, line.size()));
    return word;
}

void CommandShell::RunCommand(std::string_view line) {
    IssuedErrorMessage.reset();
    std::vector<std::string> words;
    // Repeated spaces give empty words, which are dropped; every pass shortens the line, so the
    // loop ends.
    while (!line.empty())
        if (std::string word = EatArgument(line); !word.empty()) words.push_back(std::move(word));
    if (!words.empty()) RunCommand(ToLower(words.front()), {words.begin() + 1, words.end()});
}

void CommandShell::RunCommand(const std::string& key, const std::vector<std::string>& args) {
    const CommandInfo* command = Require(key);
    if (!command) return;
    if (std::ssize(args) < command->MinArgCount) {
        IssueErrorMessage("此函数至少包含{0}个非可选参数，请使用help命令检查核对一下", command->MinArgCount);
        if (!command->Hint.empty()) *IssuedErrorMessage += "\n    -> 提示:" + command->Hint;
        return;
    }
    try {
        // Words are converted inside this call, so a word of the wrong type is caught here, as is
        // what the command itself throws.
        Invoke(command->MethodInfo.call, args);
    } catch (const std::exception& error) {
        Log::Error("可能缺少参数，请确认后重试，错误信息为:{0}", error.what());
    }
}

} // namespace kelp
