#pragma once

#include <filesystem>

namespace kelp {

/// Loads everything in a content folder, in a run of its own, and returns how many files it holds.
/// Each mistake is a fault: bad data, a file that nothing loads, or a text tag that a language lacks.
int CheckContent(const std::filesystem::path& folder);

} // namespace kelp
