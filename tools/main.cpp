/*
 * Runs one developer command chosen by its first word, and turns the outcome into the exit code.
 * Commands are looked up in a table, which the usage text is also printed from.
 */
#include <cstdio>

#include "Command.h"
#include "engine/base/Log.h"
#include "engine/device/Heap.h"

namespace kelp {
namespace {

void PrintUsage() {
    std::puts("Usage: kelpwood-dev COMMAND\n");
    for (const auto& [name, command] : Commands::All())
        std::printf("  %s %s\n      %s\n", name.c_str(), command.usage, command.summary);
}

void Run(CommandLine line) {
    if (line.TakeFlag("--help")) return PrintUsage();
    Commands::Get(line.TakeWord().value_or(""), "command").run(line);
    // A command that returned normally still fails if faults were logged while it ran: two of them
    // give "2 fault(s)" and a failing exit code.
    if (const std::size_t faults = TakeFaults().size()) throw std::runtime_error(Format("{0} fault(s)", faults));
}

} // namespace
} // namespace kelp

int main(int count, char** arguments) {
    kelp::PrepareHeap();
    try {
        kelp::Run(kelp::CommandLine({arguments + 1, arguments + count}));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelpwood-dev: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
