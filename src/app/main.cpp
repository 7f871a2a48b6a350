/*
 * Turns the command line into a launch, and any standard exception on the way into a line on
 * stderr and a failing exit code.
 */
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Installation.h"
#include "app/Launch.h"
#include "engine/device/Heap.h"
#include "engine/device/Window.h"

namespace kelp {
namespace {

constexpr const char* Usage = R"(Usage: kelpwood [--data-dir DIR] [--window WxH]

  --data-dir DIR  where the save is kept (default: kelpwood/ in your XDG data folder)
  --window WxH    the window's size, such as 540x960 (default: as tall as fits the screen)
  --version       print the version
  --help          print this text
)";

LaunchOptions ReadOptions(CommandLine& line) {
    LaunchOptions options;
    const std::optional<std::string> folder = line.TakeOption("--data-dir");
    if (const auto size = line.TakeOption("--window")) options.windowSize = Window::ParseSize(*size);
    // Comes before the default folder is worked out, so a mistyped argument is reported even when
    // HOME is missing.
    line.ExpectEnd();
    // The default is asked for only without --data-dir, so naming a folder also works where no
    // home is set.
    options.dataFolder = folder ? std::filesystem::path(*folder) : Installation::DefaultDataFolder();
    return options;
}

void Run(CommandLine line) {
    // Help wins over the version, and neither reaches ExpectEnd, so other arguments beside them
    // are ignored.
    if (line.TakeFlag("--help"))
        std::fputs(Usage, stdout);
    else if (line.TakeFlag("--version"))
        std::printf("Kelpwood %s\n", Installation::Version());
    else
        Launch(ReadOptions(line));
}

} // namespace
} // namespace kelp

int main(int count, char** arguments) {
    kelp::PrepareHeap();
    try {
        kelp::Run(kelp::CommandLine({arguments + 1, arguments + count}));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelpwood: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
