#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelp {

/// Checks the includes of a source tree against its layers. The rules file names the top folders, lowest first, on a
/// line `order A B C...`, and the upward includes that a .cpp file may make, one `FROM -> TO: reason` a line; `#`
/// starts a comment. A header includes only its own folder and earlier ones, and nothing in the first two folders
/// (the engine and the stand-ins) includes a later one; an include
/// that climbs out of its folder with ".." is a break too. Returns one line for each include that breaks a rule,
/// naming the file and the line, and one for each allowed pair that nothing uses any more.
std::vector<std::string> CheckLayers(const std::filesystem::path& sources, const std::filesystem::path& rules);

} // namespace kelp
