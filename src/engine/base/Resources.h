#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Fields.h"

/// Adds a step to `kelpwood-dev content`. It runs inside an Engine with no scene, loads what only its owner knows
/// how to load, and reports faults or throws. Write it at namespace scope in a .cpp file, followed by a body.
#define KELP_CONTENT_CHECK(Name)                                                                            \
    static void CheckContentOf##Name();                                                                     \
    static const bool isContentCheckAdded##Name = ::kelp::Resources::AddCheck(#Name, CheckContentOf##Name); \
    static void CheckContentOf##Name()

namespace kelp {

/// The shipped files. Paths are relative to data/, such as "tables/GoodsConfig.json".
class Resources {
public:
    /// The folders searched, first match first; tests put their fixtures before the game's data.
    static void SetFolders(std::vector<std::filesystem::path> folders);

    static bool Exists(const std::string& path);
    /// Throws DataError for a missing file.
    static std::string ReadText(const std::string& path);
    /// Throws DataError, naming the file, when it is missing or no JSON.
    static Json ReadJson(const std::string& path);
    /// Fills `value` from a JSON file. Bad fields are reported as faults; a bad file throws as ReadJson does.
    template <class T>
    static void Load(const std::string& path, T& value) {
        const DataSource source{path};
        const Json document = ReadJson(path);
        ReadValue(DataReader(source, document), value);
    }

    /// The files in and below a folder that have this ending, sorted, without the folder and the ending.
    static std::vector<std::string> List(const std::string& folder, std::string_view ending);

    // For the content check.
    static const std::set<std::string>& FilesRead();
    static void MentionText(const std::string& tag, const std::string& where);
    /// Each text tag that loaded data names, with the first place that does.
    static const std::map<std::string, std::string>& MentionedTexts();
    static bool AddCheck(const char* name, void (*check)());
    /// Runs every KELP_CONTENT_CHECK; what one throws becomes a fault.
    static void RunChecks();
};

} // namespace kelp
