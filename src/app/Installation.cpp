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
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    for (const fs::path& folder : {prefix / "share/kelpwood", prefix / "data", fs::path(KELP_SOURCE_DIR) / "data"})
        if (fs::is_directory(folder / "settings", error)) return folder;
    throw std::runtime_error("cannot find the game's data in " + (prefix / "share/kelpwood").string());
}

fs::path Installation::DefaultDataFolder() {
    if (const fs::path shared = FolderFrom("XDG_DATA_HOME"); !shared.empty()) return shared / "kelpwood";
    if (const fs::path home = FolderFrom("HOME"); !home.empty()) return home / ".local/share/kelpwood";
    throw std::runtime_error("HOME is not set: name a folder for the save with --data-dir");
}

} // namespace kelp
