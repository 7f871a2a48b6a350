/*
 * Reads a fixture spreadsheet as raw rows and as records keyed by column title, then feeds the
 * reader absent and broken files. A failure gives an empty result and one line in the log, not an
 * exception.
 */
#include <fstream>

#include "core/config/ExcelReader.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Row = ExcelReader::Row;

class ExcelReaderTest : public EngineTest {
protected:
    // A heading, titles, three rows (one with a cell in column AB), an empty row and a note; and a second sheet.
    const std::filesystem::path goods = SourceFolder() / "tests/fixtures/spreadsheets/goods.xlsx";
};

TEST_F(ExcelReaderTest, ItReadsTheFirstSheetDownToAnEmptyFirstCell) {
    using Record = ExcelReader::Record;
    // Reading stops at the empty row, so the note below it gives no record. A cell without a value
    // still appears under its title, as empty text.
    EXPECT_THAT(ExcelReader::ReadRecords(goods),
                ElementsAre(Record{{"ID", "1"}, {"Name", "液氪"}, {"Price", "2.5"}, {"Sold", "True"}},
                            Record{{"ID", "2"}, {"Name", "Steel & <iron>"}, {"Price", ""}, {"Sold", "False"}},
                            Record{{"ID", "3"}, {"Name", "Titanium"}, {"Price", "40"}, {"Sold", ""}}));
    const std::vector<Row> all = ExcelReader::ReadRows(goods);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0][0], "Goods");
    // Cells keep their column's place even after gaps: AB is the 28th column, so its zero-based
    // index is 27.
    EXPECT_EQ(all[4].at(27), "far");
    // The second argument is the zero-based row to start from. Row 5 is the empty one and ends the
    // reading at once; row 6 is the note.
    EXPECT_THAT(ExcelReader::ReadRows(goods, 5), ElementsAre());
    EXPECT_THAT(ExcelReader::ReadRows(goods, 6), ElementsAre(Row{"a note"}));
}

TEST_F(ExcelReaderTest, AMissingOrDamagedFileIsLoggedAndGivesNothing) {
    Lines& log = RecordLog();
    const std::filesystem::path file = folder.Path() / "damaged.xlsx";
    EXPECT_THAT(ExcelReader::ReadRecords(file), ElementsAre());
    EXPECT_THAT(log, ElementsAre("Excel文件不存在：" + file.string()));

    const std::string sound = (std::ostringstream() << std::ifstream(goods, std::ios::binary).rdbuf()).str();
    std::string flipped = sound;
    // One changed bit beyond the entry's name leaves the file at its full length, yet it must be
    // refused like the empty and the halved one.
    flipped[sound.find("xl/worksheets/sheet1.xml") + 200] ^= 1;
    for (const std::string& bytes : {std::string(), sound.substr(0, sound.size() / 2), flipped}) {
        log.clear();
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before ReadRows opens the file.
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_THAT(ExcelReader::ReadRows(file), ElementsAre());
        EXPECT_THAT(log, ElementsAre(StartsWith("Cannot read")));
    }
}

} // namespace
} // namespace kelp
