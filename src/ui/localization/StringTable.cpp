/*
 * Reads a language's XML strings into a table by tag, and checks the configured languages against
 * English. Reading is strict: a file that does not parse, has another root or holds an incomplete
 * entry ends in a DataError, while a repeated tag goes to ReportFault. The content check walks the
 * tags of both tables together and wraps each comparison in its own Guarded call, labelled with
 * file and tag.
 */
#include "ui/localization/StringTable.h"

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "ui/localization/LocalizationConfig.h"

namespace kelp {

std::string StringTableFile(const std::string& code) {
    return "strings/strings-" + ToLower(code) + ".xml";
}

StringTable ReadStringTable(const std::string& code) {
    const std::string file = StringTableFile(code);
    const std::string xml = Resources::ReadText(file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(xml.c_str()); !result) {
        const auto line = std::ranges::count(xml.substr(0, result.offset), '\n') + 1;
        throw DataError(Format("{0}: line {1}: {2}", file, line, result.description()));
    }
    if (!document.child("Resources")) throw DataError(file + ": the root element is not \"Resources\"");
    StringTable table;
    for (const pugi::xml_node entry : document.child("Resources").children()) {
        const pugi::xml_attribute name = entry.attribute("name"), text = entry.attribute("text");
        if (!name || !text) throw DataError(Format("{0}: entry {1} needs a name and a text", file, table.size() + 1));
        // emplace does not overwrite, so the first text of a repeated tag is the one in the table.
        if (!table.emplace(name.value(), text.value()).second)
            ReportFault(Format("{0}: {1} is given twice", file, name.value()));
    }
    return table;
}

namespace {

/// How many arguments a text needs; throws for a malformed one.
std::size_t CountArguments(const std::string& text) {
    constexpr std::size_t MaxArguments = 9;
    // Formats the text with no argument, then with one more zero each round, until it succeeds:
    // "{0}/{1}" fails twice and gives 2. A text that still fails with nine is malformed, and its
    // exception goes on to the caller.
    for (std::vector<FormatArg> args;; args.emplace_back(0)) {
        try {
            FormatList(text, args);
            return args.size();
        } catch (const std::invalid_argument&) {
            if (args.size() == MaxArguments) throw;
        }
    }
}

void CompareTexts(const std::string& tag, const StringTable& one, const StringTable& other) {
    if (!one.contains(tag) || !other.contains(tag)) throw DataError("English or this language lacks it");
    // Only the counts must agree, so a translation may put its placeholders in another order.
    if (CountArguments(one.at(tag)) != CountArguments(other.at(tag)))
        throw DataError("its placeholders differ from the English ones");
}

} // namespace

KELP_CONTENT_CHECK(Translations) {
    const StringTable english = ReadStringTable("en");
    for (const Language& language : LocalizationConfig::Instance().LanguageList) {
        const StringTable table = ReadStringTable(language.LangaugeCode);
        StringTable both = english;
        // The union brings up tags that either side lacks. Its texts do not matter, because
        // CompareTexts looks them up in the two separate tables.
        both.insert(table.begin(), table.end());
        for (const auto& entry : both)
            Guarded(StringTableFile(language.LangaugeCode) + ": " + entry.first,
                    [&] { CompareTexts(entry.first, english, table); });
    }
}

} // namespace kelp
