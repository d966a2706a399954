// The workbooks of the authoring tool against an independent reader and writer (openpyxl,
// run by Debian's Python): what the tool writes reads back with the same values, types and
// styles, and what another program wrote reads into the tool. Skipped where openpyxl is
// absent (scripts/setup installs python3-openpyxl).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

#include "buildpaths/BuildPaths.h"
#include "devtools/AuthoringFixture.h"
#include "devtools/UIText.h"
#include "engine/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "devtools/Production_Manager.h"

namespace
{

using namespace authoring_test;
using nlohmann::json;
using ::testing::ElementsAre;

// An absolute path, so PATH has no say in which interpreter runs.
constexpr const char* Python = "/usr/bin/python3";

// Found through the source directory, so the tests do not depend on the working directory.
fs::path Peer() { return fs::path(GC_SOURCE_DIR) / "src" / "devtools" / "testdata" / "workbook_peer.py"; }

// The exit status is 0 only when the interpreter starts and the import succeeds, so one call
// covers both conditions.
bool PeerAvailable()
{
    const std::string command = std::string(Python) + " -c 'import openpyxl' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Returns everything the command prints to standard output. A failing exit status is recorded as a
// test failure but does not stop the caller, and a pipe that cannot be opened gives an empty
// string, on which the parse in Dump throws.
std::string RunPeer(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r"))
    {
        char buffer[4096];
        // Reads until a block comes back empty: 5000 bytes arrive as 4096 and then 904, and only
        // the bytes read are appended.
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, got);
        EXPECT_EQ(::pclose(pipe), 0) << command;
    }
    return out;
}

class WorkbookPeerTest : public AuthoringTest
{
protected:
    void SetUp() override
    {
        // The skip returns from SetUp at once, so the base fixture is not set up and the test body
        // does not run.
        if (!PeerAvailable())
            GTEST_SKIP() << "openpyxl is not installed for " << Python;
        AuthoringTest::SetUp();
    }

    // The peer's view of a workbook: per sheet its cells, heights, widths, wrap, alignment, fills.
    static json Dump(const fs::path& file)
    {
        // The single quotes keep a path with spaces together as one shell argument.
        return json::parse(RunPeer(std::string(Python) + " '" + Peer().string() + "' dump '" + file.string() + "'"));
    }
    // The cell at row and column: [type, value], or ["none", null].
    static json Cell(const json& sheet, int row, int column)
    {
        // Each dumped cell starts with row, column, type and value; rows and columns count from 1.
        for (const json& c : sheet["cells"])
            if (c[0] == row && c[1] == column)
                return json::array({c[2], c[3]});
        // An absent cell gets a value of the same shape, so the tables below can expect emptiness
        // like any other content.
        return json::array({"none", nullptr});
    }
};

// Saves a scenario over an existing workbook and checks the result through the peer: the foreign
// sheet first, then cell values with their types, then sizes and alignment.
TEST_F(WorkbookPeerTest, ASavedScenarioReadsBackWithItsValuesTypesAndStyles)
{
    // A workbook with another sheet before sheet1: that sheet is carried over.
    {
        platform::Workbook workbook;
        workbook.AddSheet("notes").SetText(1, 1, "kept");
        workbook.FindSheet("notes")->SetNumber(2, 2, 2.5);
        workbook.AddSheet("sheet1");
        ASSERT_TRUE(workbook.Save(ScenarioFile("S")));
    }
    // The script is loaded before the scenario is saved because the saved rows also show the
    // talker and the line behind their script key: s_1 fills columns 12 and 13 of its row.
    WriteScript({Line("s_1", "말이 아주 긴 화자 이름", "첫 줄\n둘째 줄")});
    pm().LoadScript("Script.xlsx");
    pm().SetCurrentScenario(std::make_shared<Conversation_Scenario>(Conversation_Scenario{
        "S",
        {Row(7, TargetTag::Background, "White", ProductionTag::Color, "", "", "", "bg", true),
         Row(8, TargetTag::TextBox, "", ProductionTag::Text, "smile", "s_1", "greet", "aster", false)}}));
    ASSERT_TRUE(pm().SaveCurScenario());

    const json dump = Dump(ScenarioFile("S"));
    EXPECT_EQ(dump["sheets"], json::array({"notes", "sheet1"}));
    const json& notes = dump["detail"]["notes"];
    EXPECT_EQ(Cell(notes, 1, 1), json::array({"text", "kept"}));
    EXPECT_EQ(Cell(notes, 2, 2), json::array({"number", 2.5}));

    const json& sheet = dump["detail"]["sheet1"];
    // One heading row and two sequence rows.
    EXPECT_EQ(sheet["max_row"], 3);
    // Sheet row 2 is the sequence with ID 7 and row 3 the one with ID 8. IDs have to come back as
    // numbers and skip flags as booleans, not as text. An empty value leaves no cell, as at row 2
    // column 7, and a row without a script key has no talker in column 12.
    const struct
    {
        int row, column;
        json expected;
    } cells[] = {
        {1, 1, {"text", "ID"}},         {1, 4, {"text", "연출 종류"}},    {1, 9, {"text", "스킵지점"}},
        {2, 1, {"number", 7}},          {2, 2, {"text", "Background"}}, {2, 4, {"text", "Color"}},
        {2, 7, {"none", nullptr}},      {2, 8, {"text", "bg"}},         {2, 9, {"bool", true}},
        {2, 12, {"none", nullptr}},     {3, 1, {"number", 8}},          {3, 6, {"text", "s_1"}},
        {3, 7, {"text", "greet"}},      {3, 9, {"bool", false}},        {3, 12, {"text", "말이 아주 긴 화자 이름"}},
        {3, 13, {"text", "첫 줄\n둘째 줄"}}, {1, 10, {"none", nullptr}},
    };
    for (const auto& c : cells)
        EXPECT_EQ(Cell(sheet, c.row, c.column), c.expected) << c.row << "," << c.column;
    // Compared as a whole object, so a height on the heading row would fail as well.
    EXPECT_EQ(sheet["heights"], json({{"2", 60.0}, {"3", 60.0}}));
    const json& widths = sheet["widths"];
    EXPECT_EQ(widths["13"], 90.0);
    // The width of a fitted column follows its text, so only its presence is checked here.
    for (const char* fitted : {"4", "6", "12"})
        EXPECT_TRUE(widths.contains(fitted)) << fitted;
    // The long Korean talker is wider than the default column.
    EXPECT_GT(widths["12"].get<double>(), 20.0);
    // The whole list is compared: the only wrapped cell is the dialogue line, which holds a line
    // break.
    EXPECT_EQ(sheet["wrap"], json::array({json::array({3, 13})}));
    EXPECT_EQ(sheet["valign"]["2,1"], "center");
    EXPECT_EQ(sheet["valign"]["3,13"], "center");
    // Heading cells are aligned to the left but carry no vertical alignment.
    EXPECT_FALSE(sheet["valign"].contains("1,1"));
    EXPECT_EQ(sheet["halign"]["2,1"], "left");
    EXPECT_EQ(sheet["halign"]["1,1"], "left");
}

// One dialogue line turns into one row: ID 1, target TextBox, kind Text, the line's key in column
// 6 and a skip flag of false. Column 5 holds the text "0", not a number, which the type in each
// pair checks.
TEST_F(WorkbookPeerTest, ACreatedScenarioHoldsTheDialogueRowsAsSpecifiedTypes)
{
    pm().CreateScenario("New", {std::make_shared<Conversation_Text>(Line("New_1", "아스터", "안녕", "aster"))});
    const json sheet = Dump(ScenarioFile("New"))["detail"]["sheet1"];
    const struct
    {
        int column;
        json expected;
    } cells[] = {{1, {"number", 1}}, {2, {"text", "TextBox"}}, {3, {"none", nullptr}}, {4, {"text", "Text"}},
                 {5, {"text", "0"}}, {6, {"text", "New_1"}},   {8, {"text", "aster"}},  {9, {"bool", false}},
                 {12, {"text", "아스터"}}, {13, {"text", "안녕"}}};
    for (const auto& c : cells)
        EXPECT_EQ(Cell(sheet, 2, c.column), c.expected) << c.column;
    EXPECT_EQ(sheet["heights"], json({{"2", 60.0}}));
}

// Puts the line list straight into the tool and converts it, so no script file has to exist
// beforehand.
TEST_F(WorkbookPeerTest, AConvertedScriptWorkbookHasItsFilledHeaderAndWidths)
{
    NamedList<Conversation_Text> lines;
    lines.Add("k_1", std::make_shared<Conversation_Text>(Line("k_1", "아스터", "첫\n둘", "aster")));
    pm().SetTextList(std::move(lines));
    pm().CsvToXlsx();
    const json dump = Dump(ScriptFile());
    EXPECT_EQ(dump["sheets"], json::array({"sheet1"}));
    const json& sheet = dump["detail"]["sheet1"];
    EXPECT_EQ(Cell(sheet, 1, 1), json::array({"text", "키값"}));
    EXPECT_EQ(Cell(sheet, 1, 2), json::array({"text", "키값"}));
    EXPECT_EQ(Cell(sheet, 1, 10), json::array({"text", "대사(대만어)"}));
    // The line break of the dialogue is stored as "||", which keeps the text on a single line in
    // its cell.
    EXPECT_EQ(Cell(sheet, 2, 7), json::array({"text", "첫||둘"}));
    EXPECT_EQ(Cell(sheet, 2, 2), json::array({"text", "aster"}));
    // Builds [1,1] to [1,10]; comparing whole lists proves that the ten heading cells are filled
    // and that no other cell is.
    json fills = json::array();
    for (int c = 1; c <= 10; ++c)
        fills.push_back({1, c});
    EXPECT_EQ(sheet["fills"], fills);
    for (int c = 1; c <= 10; ++c)
    {
        EXPECT_EQ(sheet["halign"]["1," + std::to_string(c)], "center");
        EXPECT_EQ(sheet["valign"]["1," + std::to_string(c)], "center");
    }
    // Columns 1 to 9 get a fixed width, while the tenth keeps the sheet's default and so is
    // missing from the dump.
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(sheet["widths"][std::to_string(c)], 20.0) << c;
    EXPECT_FALSE(sheet["widths"].contains("10"));
}

// The opposite direction: the peer writes the workbook and the tool reads it, first cell by cell
// and then as a scenario.
TEST_F(WorkbookPeerTest, OurReaderReadsAWorkbookTheOtherProgramWrote)
{
    const fs::path file = ScenarioFile("Peer");
    // The printed output is of no use here; RunPeer still checks the exit status.
    RunPeer(std::string(Python) + " '" + Peer().string() + "' write '" + file.string() + "'");
    platform::WorkbookOpenResult opened = platform::Workbook::Open(file);
    ASSERT_TRUE(opened.workbook) << opened.error;
    const platform::Workbook& workbook = *opened.workbook;
    ASSERT_EQ(workbook.Sheets().size(), 2u);
    EXPECT_EQ(workbook.Sheets()[0]->Name(), "notes");
    EXPECT_EQ(workbook.Sheets()[0]->Get(1, 2), platform::CellValue(2.5));
    // The lookup ignores case, yet the sheet keeps the name it was written with.
    const platform::Worksheet* sheet = workbook.FindSheet("sheet1"); // named "Sheet1"
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Name(), "Sheet1");
    EXPECT_EQ(sheet->UsedRowCount(), 5);
    EXPECT_EQ(sheet->Get(1, 2), platform::CellValue(std::string("대상")));
    EXPECT_EQ(sheet->Get(2, 1), platform::CellValue(1.0));
    EXPECT_EQ(sheet->Get(2, 9), platform::CellValue(true));
    EXPECT_EQ(sheet->Get(3, 9), platform::CellValue(false));
    // An empty cell reads as a default CellValue, which differs from an empty string.
    EXPECT_EQ(sheet->Get(3, 3), platform::CellValue());
    EXPECT_EQ(sheet->Get(5, 6), platform::CellValue(std::string("둘째 줄\n셋째 줄")));

    // As a scenario: row 4 has no ID and is skipped with its warning.
    pm().LoadScenarioByFolder();
    const auto scenario = pm().GetScenarioList().Find("Peer");
    ASSERT_TRUE(scenario);
    // Of the five used rows, one is the heading and one has no ID, which leaves sheet rows 2, 3
    // and 5 as sequences 0, 1 and 2.
    ASSERT_EQ(scenario->ListSequence.size(), 3u);
    EXPECT_TRUE(SameRow(scenario->ListSequence[0], Row(1, TargetTag::Left, "In", ProductionTag::Fade, "smile", "", "0.5", "aster", true)));
    EXPECT_TRUE(SameRow(scenario->ListSequence[1], Row(2, TargetTag::TextBox, "", ProductionTag::Text, "", "line_1")));
    EXPECT_TRUE(SameRow(scenario->ListSequence[2], Row(3, TargetTag::Right, "", ProductionTag::Move, "", "둘째 줄\n셋째 줄")));
    EXPECT_EQ(log.Count("Peer / Sequence ID [ 3 ] Is Empty", engine::LogType::Warning), 1u);
}

// Edits one cell through the real line editor and compares the script workbook before and after.
TEST_F(WorkbookPeerTest, EditingTheJapaneseTalkerInTheLineEditorChangesOnlyThatCell)
{
    Conversation_Text edited = Line("ch1_1", "미라", "안녕", "mira");
    // Index 2 is Japanese. Talkers start at column 3 and lines at column 7, so these two texts
    // land in columns 5 and 9; as the second line under the heading, they are in row 3.
    edited.ListTalker[2] = "ミラ";
    edited.ListTalk[2] = "こんにちは";
    WriteScript({Line("ch1_0", "올린", "첫 줄", "olin"), edited, Line("ch1_2", "카이", "끝", "kai")});
    pm().LoadScript("Script.xlsx");
    const json before = Dump(ScriptFile());

    // The line editor as the tool lays it out, on the second line in Japanese.
    engine::GameObject* o = engine::GameObject::Create("UIText");
    const auto field = [o](const char* name) {
        return engine::GameObject::Create(name, o)->AddComponent<engine::ui::InputField>();
    };
    auto* editor = o->AddComponent<UIText>();
    editor->ScriptKeyInput = field("ScriptKeyInput");
    editor->TalkerInput = field("TalkerInput");
    editor->ScriptInput = field("ScriptInput");
    editor->LanguageDrop = engine::GameObject::Create("LanguageDrop", o)->AddComponent<engine::ui::Dropdown>();
    // Start fills the language dropdown and adds its listener, so a frame has to pass before a
    // language is chosen.
    RunFrames(1);
    editor->LanguageDrop->SetValue(2);
    // Comes after the language choice, so the fields are filled in Japanese straight away.
    editor->SetTextInfo(pm().GetConversationText("ch1_1"));
    EXPECT_EQ(editor->TalkerInput->GetText(), "ミラ");
    editor->TalkerInput->SetText("ミラ先生");
    editor->OnClickModify();

    const json after = Dump(ScriptFile());
    // The expected cells are the earlier dump with one value replaced, so a change to any other
    // cell fails the comparison.
    json expected = before;
    for (json& cell : expected["detail"]["sheet1"]["cells"])
        if (cell[0] == 3 && cell[1] == 5)
            cell[3] = "ミラ先生";
    EXPECT_EQ(after["detail"]["sheet1"]["cells"], expected["detail"]["sheet1"]["cells"]);
    EXPECT_EQ(Cell(after["detail"]["sheet1"], 3, 5), json::array({"text", "ミラ先生"}));
    EXPECT_EQ(Cell(after["detail"]["sheet1"], 3, 9), json::array({"text", "こんにちは"}));
}

} // namespace
