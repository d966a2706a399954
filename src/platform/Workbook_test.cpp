// The workbook layer: what it writes it reads back, damaged files fail with a reason, and a
// failed save leaves the old file whole.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Workbook.h"
#include "platform/ZipTesting.h"

namespace
{

namespace fs = std::filesystem;
using platform::CellValue;
using platform::Workbook;

// Each test runs in a fresh directory of its own, so files of one test cannot reach another, and a
// test may count the directory's entries to find leftovers.
class WorkbookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and `dir`
        // can take the path only after the call. If the call fails, the fatal assertion leaves
        // `dir` empty and the test body is not run.
        std::string pattern = (fs::temp_directory_path() / "workbook-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        // The error_code overload does not throw, so a failed cleanup does not fail the test.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an
    // empty string.
    static std::string Read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteZip(const fs::path& file, const std::vector<platform::testing::ZipEntry>& entries)
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a test opens it.
        const std::vector<uint8_t> bytes = platform::testing::ZipBytes(entries);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    fs::path dir;
};

TEST_F(WorkbookTest, ValuesComeBackAsWritten)
{
    Workbook book;
    platform::Worksheet& sheet = book.AddSheet("Data");
    // The cells leave gaps in rows and columns, and columns 26 and 27 straddle the step from Z to
    // AA. The texts hold what XML can lose: outer spaces, a line break, a control character, and a
    // literal `_x0041_` that a reader could take for an escaped "A".
    const struct
    {
        int row, column;
        CellValue value;
    } cells[] = {
        {1, 1, std::string("대사")}, {1, 3, 12.0},  {2, 2, -0.25}, {2, 3, true}, {4, 1, false},
        {4, 2, std::string("tab\there, break\nthere, \x01 control, _x0041_ literal")},
        {4, 26, std::string(" padded ")}, {4, 27, std::string("AA")},
    };
    for (const auto& c : cells)
        sheet.Set(c.row, c.column, c.value);
    sheet.SetText(3, 3, ""); // an empty text is no value
    book.AddSheet("second").SetText(1, 1, "x");
    ASSERT_TRUE(book.Save(dir / "a.xlsx"));

    platform::WorkbookOpenResult opened = Workbook::Open(dir / "a.xlsx");
    ASSERT_TRUE(opened.workbook) << opened.error;
    const platform::Worksheet* read = opened.workbook->FindSheet("DATA");
    ASSERT_NE(read, nullptr);
    // Variants compare equal only when they hold the same type, so a boolean that came back as the
    // number 1 would fail here.
    for (const auto& c : cells)
        EXPECT_EQ(read->Get(c.row, c.column), c.value) << c.row << "," << c.column;
    EXPECT_EQ(read->Get(3, 3), CellValue());
    // Row 3 got only an empty text, so row 4 sets the count.
    EXPECT_EQ(read->UsedRowCount(), 4);
    EXPECT_EQ(read->GetText(1, 3), "12");
    EXPECT_EQ(read->GetText(2, 2), "-0.25");
    EXPECT_EQ(read->GetText(2, 3), "True");
    ASSERT_EQ(opened.workbook->Sheets().size(), 2u);
    EXPECT_EQ(opened.workbook->Sheets()[1]->Name(), "second");
    EXPECT_TRUE(opened.workbook->DeleteSheet("Second"));
    EXPECT_EQ(opened.workbook->FindSheet("second"), nullptr);
}

TEST_F(WorkbookTest, ADamagedFileFailsWithItsReason)
{
    // The cases fail at successively later stages: the container, the workbook part, its XML, the
    // link from `rId1` to a sheet part, then the cells. In "badshared" the cell asks for shared
    // text 3 while the file has no shared texts.
    const struct
    {
        const char* name;
        std::vector<platform::testing::ZipEntry> entries; // none: not a zip at all
        const char* reason;
    } cases[] = {
        {"plain", {}, "not a workbook"},
        {"nobook", {{"xl/other.xml", "<a/>"}}, "no xl/workbook.xml"},
        {"badxml", {{"xl/workbook.xml", "<workbook><sheets>"}}, "not well-formed"},
        {"nopart",
         {{"xl/workbook.xml", R"(<workbook xmlns:r="r"><sheets><sheet name="s" r:id="rId1"/></sheets></workbook>)"}},
         "has no part"},
        {"badshared",
         {{"xl/workbook.xml", R"(<workbook xmlns:r="r"><sheets><sheet name="s" r:id="rId1"/></sheets></workbook>)"},
          {"xl/_rels/workbook.xml.rels", R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"},
          {"xl/worksheets/sheet1.xml", R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>3</v></c></row></sheetData></worksheet>)"}},
         "shared text that does not exist"},
        {"badnumber",
         {{"xl/workbook.xml", R"(<workbook xmlns:r="r"><sheets><sheet name="s" r:id="rId1"/></sheets></workbook>)"},
          {"xl/_rels/workbook.xml.rels", R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"},
          {"xl/worksheets/sheet1.xml", R"(<worksheet><sheetData><row r="1"><c r="A1"><v>x1</v></c></row></sheetData></worksheet>)"}},
         "a number cell holds"},
    };
    for (const auto& c : cases)
    {
        const fs::path file = dir / (std::string(c.name) + ".xlsx");
        if (c.entries.empty())
            std::ofstream(file) << "just text";
        else
            WriteZip(file, c.entries);
        platform::WorkbookOpenResult opened = Workbook::Open(file);
        EXPECT_FALSE(opened.workbook) << c.name;
        // Only a fragment of the message is matched, so the words around it may change.
        EXPECT_NE(opened.error.find(c.reason), std::string::npos) << c.name << ": " << opened.error;
    }
}

TEST_F(WorkbookTest, AFailedSaveLeavesTheOldFileWhole)
{
    Workbook good;
    good.AddSheet("sheet1").SetText(1, 1, "old");
    ASSERT_TRUE(good.Save(dir / "a.xlsx"));
    const std::string before = Read(dir / "a.xlsx");

    Workbook bad;
    bad.AddSheet("a/b:c"); // a name no workbook may hold
    const platform::WorkbookStatus saved = bad.Save(dir / "a.xlsx");
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error.find("a/b:c"), std::string::npos) << saved.error;
    EXPECT_EQ(Read(dir / "a.xlsx"), before);
    // The directory started empty, so a count of 1 means that `a.xlsx` alone is there and the
    // failed save removed any file it wrote beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1); // no leftover

    // This workbook saved before, so only the absent parent directory can make the save fail.
    EXPECT_FALSE(good.Save(dir / "missing" / "a.xlsx"));
}

} // namespace
