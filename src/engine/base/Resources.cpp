/*
 * Finds data files by relative name in an ordered list of folders and reads them as text or JSON,
 * noting the names that were read. Folders and notes belong to the current run, so a run must
 * exist and SetFolders must come before any lookup. The content checks are kept in a static list
 * instead, because they are added during static initialisation, before there is a run.
 */
#include "engine/base/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/RunState.h"

namespace kelp {
namespace {

namespace fs = std::filesystem;

struct ResourceState {
    std::vector<fs::path> folders;
    std::set<std::string> filesRead;
    std::map<std::string, std::string> mentionedTexts;
};

std::optional<fs::path> Locate(const std::string& path) {
    // A name may come from a save (the language code); it must not lead out of the data folders.
    if (path.starts_with('/') || path.find("..") != std::string::npos) return std::nullopt;
    // With an error code, a path that cannot be examined counts as absent instead of throwing, and
    // the next folder is tried.
    std::error_code error;
    for (const fs::path& folder : PerRun<ResourceState>().folders)
        if (fs::is_regular_file(folder / path, error)) return folder / path;
    return std::nullopt;
}

std::multimap<std::string, void (*)()>& Checks() {
    // Local to the function, so it is constructed by the first AddCheck, whatever order the .cpp
    // files are initialised in.
    static std::multimap<std::string, void (*)()> checks;
    return checks;
}

} // namespace

void Resources::SetFolders(std::vector<fs::path> folders) {
    PerRun<ResourceState>().folders = std::move(folders);
}

bool Resources::Exists(const std::string& path) {
    return Locate(path).has_value();
}

std::string Resources::ReadText(const std::string& path) {
    // A name that is not found becomes an empty path, which fails to open and so ends in the same
    // error.
    std::ifstream file(Locate(path).value_or(fs::path()), std::ios::binary);
    if (!file) throw DataError(path + ": no such file");
    PerRun<ResourceState>().filesRead.insert(path);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Json Resources::ReadJson(const std::string& path) {
    const std::string text = ReadText(path);
    try {
        return Json::Parse(text);
    } catch (const DataError& error) {
        throw DataError(path + ": " + error.what());
    }
}

std::vector<std::string> Resources::List(const std::string& folder, std::string_view ending) {
    // A file that several folders hold under the same name is listed once.
    std::set<std::string> names;
    for (const fs::path& root : PerRun<ResourceState>().folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string name = entry.path().lexically_relative(root / folder).generic_string();
            if (entry.is_regular_file() && name.ends_with(ending))
                names.insert(name.substr(0, name.size() - ending.size()));
        }
    }
    return {names.begin(), names.end()};
}

const std::set<std::string>& Resources::FilesRead() {
    return PerRun<ResourceState>().filesRead;
}

void Resources::MentionText(const std::string& tag, const std::string& where) {
    // emplace leaves an existing entry alone, so later mentions of a tag do not replace the first.
    PerRun<ResourceState>().mentionedTexts.emplace(tag, where);
}

const std::map<std::string, std::string>& Resources::MentionedTexts() {
    return PerRun<ResourceState>().mentionedTexts;
}

bool Resources::AddCheck(const char* name, void (*check)()) {
    Checks().emplace(name, check);
    // The result gives the macro's static constant an initialiser, which is what makes the call
    // happen.
    return true;
}

void Resources::RunChecks() {
    for (const auto& [name, check] : Checks()) Guarded(name, check);
}

} // namespace kelp
