/*
 * Turns the command line into driver options and plays one script file through a driver made for
 * it. The arguments are all taken first, so a wrong command line fails before any driver exists.
 */
#include "Command.h"
#include "drive/Script.h"
#include "engine/device/Window.h"

namespace kelp {

KELP_COMMAND(drive, "SCRIPT [--shots DIR] [--window WxH] [--log]",
             "Plays the game from a script, on a simulated clock (see docs/scenarios.md).") {
    DriverOptions options;
    options.shotsFolder = line.TakeOption("--shots").value_or("");
    options.echoLog = line.TakeFlag("--log");
    if (const auto size = line.TakeOption("--window")) options.screenSize = Window::ParseSize(*size);
    const std::optional<std::string> file = line.TakeWord();
    line.ExpectEnd();
    if (!file) throw std::invalid_argument("drive needs a script");

    Driver driver(options);
    Script(driver).RunFile(*file);
}

} // namespace kelp
