/*
 * Turns the first sheet of a workbook into rows of text, or into records keyed by column title.
 * ReadRecords builds on ReadRows, which opens the zip as a Package, lets Sheet find and parse the
 * parts it needs, and then asks it for the rows. The helpers signal bad content by throwing
 * std::runtime_error, which ReadRows alone catches and logs, so callers get an empty result
 * instead of an exception.
 */
#include "core/config/ExcelReader.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/ZipArchive.h"

namespace kelp {
namespace {

using Row = ExcelReader::Row;

constexpr std::size_t MostColumns = 16384; // the format's limit
constexpr int TitleRow = 1;

/// The zip file of XML parts that a workbook is. Whatever is wrong with it throws std::runtime_error.
class Package {
public:
    explicit Package(const std::filesystem::path& path)
        : archive((std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str()) {}

    pugi::xml_document Read(const std::string& name) const {
        const std::string text = archive.Read(name);
        pugi::xml_document document;
        // The extra flag keeps text made only of spaces when it is an element's sole content; by
        // default the parser would drop it and such a cell would read as empty.
        if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
            throw std::runtime_error(name + " is no XML");
        return document;
    }

private:
    ZipArchive archive;
};

/// A text is one piece, or several runs of different styles.
std::string TextOf(pugi::xml_node node) {
    std::string text = node.child_value("t");
    for (const pugi::xml_node run : node.children("r")) text += run.child_value("t");
    return text;
}

// A target with a leading slash counts from the root of the zip, any other from "xl/": "/xl/a.xml"
// and "a.xml" both give "xl/a.xml".
std::string PartOf(pugi::xml_node relationship) {
    const std::string target = relationship.attribute("Target").value();
    return target.starts_with('/') ? target.substr(1) : "xl/" + target;
}

/// From 0, of a cell name such as "AB7".
std::size_t ColumnOf(std::string_view cellName) {
    constexpr std::size_t Letters = 26;
    std::size_t number = 0;
    for (const char letter : cellName) {
        // Stops at the row digits, and also once the number is past the limit, so a long run of
        // letters cannot overflow it.
        if (letter < 'A' || letter > 'Z' || number > MostColumns) break;
        // Letters count from 1 to 26, with no zero. For "AB7", A gives 1, B gives 1 * 26 + 2 = 28,
        // the 7 ends the loop, and the result from 0 is 27.
        number = number * Letters + std::size_t(letter - 'A') + 1;
    }
    if (number == 0 || number > MostColumns) throw std::runtime_error(Format("there is no cell {0}", cellName));
    return number - 1;
}

/// The first sheet of a workbook.
class Sheet {
public:
    explicit Sheet(const Package& package) {
        const pugi::xml_document workbook = package.Read("xl/workbook.xml");
        const pugi::xml_document links = package.Read("xl/_rels/workbook.xml.rels");
        const std::string id = workbook.child("workbook").child("sheets").child("sheet").attribute("r:id").value();
        // The two parts may be linked in either order, because indexes into the shared texts are
        // resolved only when RowsFrom reads the cells.
        for (const pugi::xml_node link : links.child("Relationships").children()) {
            if (link.attribute("Id").value() == id) cells = package.Read(PartOf(link));
            if (std::string_view(link.attribute("Type").value()).ends_with("/sharedStrings"))
                ReadSharedTexts(package.Read(PartOf(link)));
        }
        if (!cells.child("worksheet")) throw std::runtime_error("it has no sheet");
    }

    std::vector<Row> RowsFrom(int firstRow) const {
        std::vector<Row> rows;
        long long number = 0; // from 1; the file leaves empty rows out
        for (const pugi::xml_node node : cells.child("worksheet").child("sheetData").children("row")) {
            // A row without a number of its own follows the one before it.
            number = node.attribute("r").as_uint(unsigned(number + 1));
            if (number <= firstRow) continue;
            Row row = ReadRow(node);
            // A gap in the numbers is an empty row, which ends the table. With firstRow 1 and two
            // rows kept, the next must be number 4; a 5 means that row 4 was left out.
            if (number != firstRow + std::ssize(rows) + 1 || row.empty() || row.front().empty()) break;
            rows.push_back(std::move(row));
        }
        std::size_t width = 0;
        for (const Row& row : rows) width = std::max(width, row.size());
        // Short rows are padded with empty texts, so a column index that fits one row fits them
        // all.
        for (Row& row : rows) row.resize(width);
        return rows;
    }

private:
    void ReadSharedTexts(const pugi::xml_document& part) {
        for (const pugi::xml_node entry : part.child("sst").children("si")) sharedTexts.push_back(TextOf(entry));
    }

    Row ReadRow(pugi::xml_node node) const {
        Row row;
        for (const pugi::xml_node cell : node.children("c")) {
            // Empty cells may be left out of the file, so the row is first filled up to this
            // cell's column: after A1, a cell D1 resizes it to 3 and lands at index 3. This relies
            // on cells running from left to right.
            if (const pugi::xml_attribute name = cell.attribute("r")) row.resize(ColumnOf(name.value()));
            row.push_back(ReadCell(cell));
        }
        return row;
    }

    std::string ReadCell(pugi::xml_node cell) const {
        const std::string_view type = cell.attribute("t").value();
        std::string value = cell.child_value("v");
        if (type == "inlineStr") return TextOf(cell.child("is"));
        if (type == "b") return ToText(value == "1");
        if (type != "s") return value;
        // A value that is no number becomes -1 and fails the same range check as an index past the
        // end.
        const int index = ParseInt(value).value_or(-1);
        if (index < 0 || index >= std::ssize(sharedTexts)) throw std::runtime_error("there is no text " + value);
        return sharedTexts[index];
    }

    pugi::xml_document cells;
    std::vector<std::string> sharedTexts;
};

} // namespace

std::vector<Row> ExcelReader::ReadRows(const std::filesystem::path& path, int firstRow) {
    try {
        // A negative firstRow counts as 0, the top row.
        if (exists(path)) return Sheet(Package(path)).RowsFrom(std::max(firstRow, 0));
        Log::Error("Excel文件不存在：{0}", path.string());
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot read {0}: {1}", path.string(), error.what());
    }
    return {};
}

std::vector<ExcelReader::Record> ExcelReader::ReadRecords(const std::filesystem::path& path) {
    const std::vector<Row> rows = ReadRows(path, TitleRow);
    std::vector<Record> records;
    // Row 0 holds the titles. When nothing was read the loop does not run, so rows.front() is
    // never reached on an empty list.
    for (std::size_t row = 1; row < rows.size(); ++row) {
        Record& record = records.emplace_back();
        for (std::size_t column = 0; column < rows.front().size(); ++column)
            if (const std::string& title = rows.front()[column]; !title.empty())
                record.emplace(title, rows[row][column]);
    }
    return records;
}

} // namespace kelp
