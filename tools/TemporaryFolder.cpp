/*
 * Creates a uniquely named folder under the system's temporary directory, and deletes it with its
 * contents on destruction.
 */
#include "TemporaryFolder.h"

#include <cstdlib>

namespace kelp {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kelpwood-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    // mkdtemp has by now replaced the X's in place.
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps remove_all from throwing filesystem errors out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace kelp
