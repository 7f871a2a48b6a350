#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kelp {

/// Starts kelpwood-dev once more with these arguments. The caller must wait for the process.
pid_t StartSelf(const std::vector<std::string>& arguments);

/// The same, to its end. Throws if it fails.
void RunSelf(const std::vector<std::string>& arguments);

} // namespace kelp
