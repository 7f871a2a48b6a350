#pragma once

#include "Table.h"
#include "app/CommandLine.h"

/// Adds a command to kelpwood-dev. Write it at namespace scope in a file of tools/commands/, followed by a body that
/// takes its arguments from `line`. The command fails by throwing, or by leaving a fault.
#define KELP_COMMAND(name, usage, summary)                                                                       \
    static void RunCommand_##name(::kelp::CommandLine& line);                                                    \
    static const bool isCommandAdded_##name = ::kelp::Commands::Add(#name, {usage, summary, RunCommand_##name}); \
    static void RunCommand_##name(::kelp::CommandLine& line)

namespace kelp {

struct Command {
    const char* usage; // the arguments
    const char* summary;
    void (*run)(CommandLine&);
};

using Commands = Table<Command>;

} // namespace kelp
