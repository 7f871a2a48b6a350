#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/base/RunState.h"

namespace kelp {

/// Keeps secrets apart from the save: with the desktop's secret service once that has been asked for and if one
/// runs, else each in a file of the data folder that only its owner can read. A run without a data folder keeps
/// them in memory. Names are the game's own constants.
class CredentialStore {
public:
    static CredentialStore& Current() { return PerRun<CredentialStore>(); }

    /// The service may ask the player to unlock it, so this is for when there is something real to protect.
    /// It has no effect in tools and tests.
    void UseSecretService();

    /// Empty when there is none.
    std::string Get(const std::string& name);
    /// An empty secret removes it. A failure is logged; the secret then lasts for this run.
    void Set(const std::string& name, const std::string& secret);

private:
    static std::optional<std::string> ReadFromService(const std::string& name);
    static bool WriteToService(const std::string& name, const std::string& secret);
    static std::filesystem::path FileOf(const std::string& name);
    static bool WriteFile(const std::filesystem::path& file, const std::string& secret);

    std::map<std::string, std::string> known;
    bool usesService = false;
};

} // namespace kelp
