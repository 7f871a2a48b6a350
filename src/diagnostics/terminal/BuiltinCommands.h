#pragma once

#include "diagnostics/terminal/CommandShell.h"

namespace kelp {

/// The terminal's own commands.
class BuiltinCommands {
public:
    static std::vector<RegisterCommandAttribute> Commands();

    static void CommandClose();
    static void CommandClear();
    /// Without a name it lists every command.
    static void CommandHelp(std::optional<std::string> cmdName = {});
};

} // namespace kelp
