/*
 * Supplies the shell's close, clear and help commands, which act on the shared Terminal.
 */
#include "diagnostics/terminal/BuiltinCommands.h"

#include "diagnostics/terminal/Terminal.h"
#include "engine/base/Strings.h"

namespace kelp {

std::vector<RegisterCommandAttribute> BuiltinCommands::Commands() {
    // Hint is left out and stays empty, so help prints these commands without a usage line.
    return {{"CommandClose", CommandClose, "close", "关闭控制台"},
            {"CommandClear", CommandClear, "clear", "清空控制台"},
            {"CommandHelp", CommandHelp, "help", "显示命令帮助信息"}};
}

void BuiltinCommands::CommandClose() {
    Terminal::TerminalStateType() = TerminalState::Hide;
}

void BuiltinCommands::CommandClear() {
    Terminal::Buffer().Clear();
}

void BuiltinCommands::CommandHelp(std::optional<std::string> cmdName) {
    if (!cmdName) {
        for (const auto& [key, command] : Terminal::Shell().GetCommandInfos())
            Terminal::Log("{0}:\t{1}", key, command.Help);
        return;
    }
    const std::string key = ToLower(*cmdName);
    const CommandInfo* command = Terminal::Shell().Require(key);
    // Require has already issued the error for an unknown name.
    if (!command) return;
    // AddCommand appends an example to the help of a command with parameters, so only one without
    // them can get here.
    if (command->Help.empty()) return Terminal::Log("没有关于 {0} 的帮助信息", key);
    Terminal::Log(command->Hint.empty() ? "{0}" : "{0}\n使用: {1}", command->Help, command->Hint);
}

} // namespace kelp
