#pragma once

#include <filesystem>

namespace kelp {

/// Where the game's files are, and which build this is.
class Installation {
public:
    static const char* Version();
    /// The source tree's data/ for a program of the build tree; for an installed one, share/games/kelpwood beside its
    /// bin/, and never the source tree. Throws if that folder holds no data.
    static std::filesystem::path ContentFolder();
    /// kelpwood/ in the user's XDG data folder, where the save is kept: never the installed data, which lies in a
    /// games/ folder of its own, so that removing the save leaves the game. Throws when the user has no home.
    static std::filesystem::path DefaultDataFolder();
};

} // namespace kelp
