/*
 * Hands the source folder and the rules file to CheckLayers, reports each break it returns as a
 * fault, and prints their number, even when it is 0.
 */
#include <cstdio>

#include "Command.h"
#include "LayerCheck.h"
#include "engine/base/Log.h"

namespace kelp {

KELP_COMMAND(layers, "SOURCES RULES", "Checks every include of SOURCES against the layers and pairs of RULES.") {
    const std::optional<std::string> sources = line.TakeWord();
    const std::optional<std::string> rules = line.TakeWord();
    line.ExpectEnd();
    if (!sources || !rules) throw std::invalid_argument("layers needs the source folder and the rules file");
    const std::vector<std::string> breaks = CheckLayers(*sources, *rules);
    for (const std::string& broken : breaks) ReportFault(broken);
    std::printf("%zu includes break the layers\n", breaks.size());
}

} // namespace kelp
