#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kelp {

/// Reads the first sheet of an .xlsx file, for authoring tables. A cell is its stored text or number, without its
/// format; a formula is its last result. A missing or damaged file is logged, and gives nothing.
class ExcelReader {
public:
    using Row = std::vector<std::string>;
    using Record = std::map<std::string, std::string>;

    /// From that row (the top one is 0) up to the first whose first cell is empty. All are as long as the longest.
    static std::vector<Row> ReadRows(const std::filesystem::path& path, int firstRow = 0);
    /// The rows below the second, by the titles in the second. A column without a title is left out.
    static std::vector<Record> ReadRecords(const std::filesystem::path& path);
};

} // namespace kelp
