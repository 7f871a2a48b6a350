#pragma once

#include <map>
#include <string>

namespace kelp {

/// The texts of one language, by tag.
using StringTable = std::map<std::string, std::string, std::less<>>;

/// "strings/strings-en.xml" for "en" or "EN".
std::string StringTableFile(const std::string& code);
/// Throws DataError for a file that is missing or malformed, or has a tag twice.
StringTable ReadStringTable(const std::string& code);

} // namespace kelp
