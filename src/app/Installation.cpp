#include "app/Installation.h"

#include <cstdlib>

namespace kelp {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
fs::path FolderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

} // namespace

const char* Installation::Version() {
    return KELP_VERSION;
}

fs::path Installation::ContentFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    // Compared as text, so that an installed program never touches the checkout it was built from.
    fs::path folder = programFolder == KELP_BUILD_DIR ? fs::path(KELP_SOURCE_DIR) / "data"
                                                      : programFolder.parent_path() / KELP_INSTALLED_DATA;
    if (!fs::is_directory(folder / "settings", error))
        throw std::runtime_error("cannot find the game's data in " + folder.string());
    return folder;
}

fs::path Installation::DefaultDataFolder() {
    // The save is progress that the player would miss, so it is data in the XDG sense, not state.
    if (const fs::path shared = FolderFrom("XDG_DATA_HOME"); !shared.empty()) return shared / "kelpwood";
    if (const fs::path home = FolderFrom("HOME"); !home.empty()) return home / ".local/share/kelpwood";
    throw std::runtime_error("HOME is not set: name a folder for the save with --data-dir");
}

} // namespace kelp
