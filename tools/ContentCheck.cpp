/*
 * Loads a content folder in an engine of its own and reports what is wrong with it. The resource
 * checks run first, then the text tags of the languages are compared with each other and with the
 * tags in use. Last, each file in the folder is looked up among those that were read. Mistakes go
 * out as faults, so one run can report many of them.
 */
#include "ContentCheck.h"

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

using Tags = std::set<std::string>;

Tags ReadTags(const std::string& file) {
    const std::string text = Resources::ReadText(file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        throw DataError(Format("{0}: line {1}: {2}", file, line, result.description()));
    }
    if (!document.child("Resources")) throw DataError(file + ": the root must be Resources");
    Tags tags;
    for (const pugi::xml_node entry : document.child("Resources").children()) {
        const std::string tag = entry.attribute("name").value();
        // An empty text is accepted, but a missing text attribute is not. A faulty entry is left
        // out of the set and reading goes on.
        if (tag.empty() || !entry.attribute("text"))
            ReportFault(Format("{0}: the entry \"{1}\" needs both a name and a text", file, tag));
        else if (!tags.insert(tag).second)
            ReportFault(Format("{0}: \"{1}\" is there twice", file, tag));
    }
    return tags;
}

void CheckTexts() {
    std::map<std::string, Tags> languages;
    std::map<std::string, std::string> wanted = Resources::MentionedTexts();
    for (const std::string& name : Resources::List("strings", ".xml")) {
        if (!name.starts_with("strings-")) continue;
        const std::string file = "strings/" + name + ".xml";
        // If ReadTags throws, emplace is not reached, so a broken file does not also count as a
        // language that lacks every tag.
        Guarded("content", [&] { languages.emplace(file, ReadTags(file)); });
    }
    if (languages.empty() && !wanted.empty()) ReportFault("text tags are used, but strings/ holds no language");
    // Tags that only the code names are at least held to being in every language.
    for (const auto& [file, tags] : languages)
        for (const std::string& tag : tags) wanted.emplace(tag, file);
    // emplace kept the first place known for a tag. One that only strings-a.xml holds is thus
    // reported with that file as its place, once for each other language.
    for (const auto& [file, tags] : languages)
        for (const auto& [tag, where] : wanted)
            if (!tags.contains(tag)) ReportFault(Format("{0}: the text \"{1}\" is not in {2}", where, tag, file));
}

} // namespace

int CheckContent(const std::filesystem::path& folder) {
    const Engine engine({{folder}});
    Resources::RunChecks();
    CheckTexts();
    // This has to follow both checks, since it judges by the files read so far.
    const std::vector<std::string> files = Resources::List(".", "");
    for (const std::string& file : files)
        if (!Resources::FilesRead().contains(file))
            ReportFault(file + ": nothing loads this file (its owner needs a KELP_CONTENT_CHECK)");
    return static_cast<int>(files.size());
}

} // namespace kelp
