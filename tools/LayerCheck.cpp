/*
 * Holds the includes of a source tree to an order of folders. ReadRules turns the rules file into
 * a place for each folder and a set of permitted upward pairs. CheckLayers then reads the sources
 * line by line, compares the places of the including and the included folder, and ticks off each
 * pair it meets. Pairs left without a tick are reported at the end. A bad rules file throws,
 * whereas broken rules in the sources are collected and returned.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/base/Format.h"
#include "engine/base/Json.h"

namespace kelp {
namespace fs = std::filesystem;

namespace {

constexpr int LowestLayers = 2; // the engine and the stand-ins, which include no game folder at all

struct Rules {
    std::map<std::string, int> layerOf;                          // a top folder's place, lowest first
    std::map<std::pair<std::string, std::string>, bool> allowed; // whether a file still uses the pair
};

// Also drops a carriage return at the end, so rules written with Windows line ends still match.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

Rules ReadRules(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw DataError(Format("{0}: cannot be read", file.string()));
    Rules rules;
    // The reason after the colon is required: a pair without one matches nothing here and ends in
    // the error below.
    static const std::regex pair(R"((\w+)\s*->\s*(\w+)\s*:\s*\S.*)");
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        line = Trim(line.substr(0, line.find('#')));
        std::smatch match;
        if (line.empty()) continue;
        if (line.starts_with("order ")) {
            std::istringstream folders(line.substr(6));
            // The place is the number of folders known so far, so `order a b c` gives 0, 1 and 2.
            // A repeated name keeps its first place and leaves no gap, and a second order line
            // carries on counting.
            for (std::string folder; folders >> folder;) rules.layerOf.emplace(folder, int(rules.layerOf.size()));
        } else if (std::regex_match(line, match, pair)) {
            rules.allowed.emplace(std::pair(match[1].str(), match[2].str()), false);
        } else {
            throw DataError(Format("{0}:{1}: neither an order nor a pair with its reason", file.string(), number));
        }
    }
    // Checked only after the whole file is read, so a pair may stand above the order line.
    for (const auto& [folders, used] : rules.allowed)
        for (const std::string& folder : {folders.first, folders.second})
            if (!rules.layerOf.contains(folder))
                throw DataError(Format("{0}: the pair {1} -> {2} names a folder outside the order", file.string(),
                                       folders.first, folders.second));
    return rules;
}

} // namespace

std::vector<std::string> CheckLayers(const fs::path& sources, const fs::path& rulesFile) {
    Rules rules = ReadRules(rulesFile);
    // Quotes or angle brackets, and anything after: the compiler finds src/ either way.
    static const std::regex include(R"(\s*#\s*include\s*["<]([^">]*)[">].*)");
    std::vector<std::string> breaks;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        const fs::path relative = file.lexically_relative(sources);
        // The first part of the relative path, such as core for core/app/App.h. A file directly in
        // the source root yields its own name, which is then reported as outside the order.
        const std::string from = relative.begin()->string();
        const auto fromLayer = rules.layerOf.find(from);
        if (fromLayer == rules.layerOf.end()) {
            breaks.push_back(Format("{0}: its folder {1} is not in the order of layers", relative.string(), from));
            continue;
        }
        const bool isHeader = file.extension() == ".h";
        std::ifstream stream(file);
        std::string line;
        for (int number = 1; std::getline(stream, line); ++number) {
            std::smatch match;
            if (!std::regex_match(line, match, include)) continue;
            const std::string path = match[1].str();
            const std::string where = Format("{0}:{1}: includes {2}", relative.string(), number, Trim(line));
            // Must come before the folder lookup, which sees only the text up to the first slash
            // and would take ".." for an unknown folder and let it pass.
            if (path.starts_with("../") || path.find("/../") != std::string::npos) {
                breaks.push_back(where + " (name an include from src/, not by a way up that hides its folder)");
                continue;
            }
            const auto toLayer = rules.layerOf.find(path.substr(0, path.find('/')));
            // Names without a slash and unknown folders, such as <vector> or <sys/wait.h>, are not
            // the tree's own and pass, as do the same folder and lower ones.
            if (path.find('/') == std::string::npos || toLayer == rules.layerOf.end() ||
                toLayer->second <= fromLayer->second)
                continue;
            const std::string& to = toLayer->first;
            const auto pair = rules.allowed.find({from, to});
            // With the order a b c d, a .cpp file in c may include d if the pair c -> d is listed.
            // One in b may not, even with a pair, because its place 1 is below 2. The order of
            // these tests also means that a header or a low layer never marks a pair as used.
            if (fromLayer->second < LowestLayers)
                breaks.push_back(where + Format(" ({0} includes no folder after it)", from));
            else if (isHeader)
                breaks.push_back(where + Format(" (a header includes only its own folder and earlier ones)"));
            else if (pair == rules.allowed.end())
                breaks.push_back(where + Format(" ({0} -> {1} is not an allowed pair)", from, to));
            else
                pair->second = true;
        }
    }
    for (const auto& [folders, used] : rules.allowed)
        if (!used)
            breaks.push_back(Format("{0}: {1} -> {2} is allowed but no longer used; remove it", rulesFile.string(),
                                    folders.first, folders.second));
    return breaks;
}

} // namespace kelp
