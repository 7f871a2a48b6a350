#pragma once

#include <filesystem>

namespace kelp {

/// Where the game's files are, and which build this is.
class Installation {
public:
    static const char* Version();
    /// share/kelpwood beside an installed program's bin/, or else the source tree's data/. Throws if there is neither.
    static std::filesystem::path ContentFolder();
    /// kelpwood/ in the user's XDG data folder. Throws when the user has no home.
    static std::filesystem::path DefaultDataFolder();
};

} // namespace kelp
