// The authoring back end: loading, row edits, scenario files, the text hand-over, the
// dialogue workbook and the runtime exports, against small workbooks in a temporary
// documents folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "buildpaths/BuildPaths.h"
#include "devtools/AuthoringFixture.h"
#include "story/StoryManager.h"
#include "devtools/Production_Manager.h"

namespace
{

using namespace authoring_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Open drops the toasts and changes of its own load, so the lists a test expects begin with the
// call it makes. Reloaded does not: it runs a full folder load through the same manager and leaves
// that load's toasts and announcement behind, so toasts are best checked before it. A name that is
// not found gives a scenario without rows.
class Production_ManagerTest : public AuthoringTest
{
protected:
    // Loads the folder and makes the named scenario current.
    void Open(const std::string& name)
    {
        pm().LoadScenarioByFolder();
        ASSERT_TRUE(pm().GetScenarioList().Find(name)) << name;
        pm().SetCurrentScenario(pm().GetScenarioList().Find(name));
        ClearRecords();
    }
    // The rows of a scenario as the workbook now holds them.
    Conversation_Scenario Reloaded(const std::string& name)
    {
        pm().LoadScenarioByFolder();
        auto found = pm().GetScenarioList().Find(name);
        return found ? *found : Conversation_Scenario{};
    }
};

TEST_F(Production_ManagerTest, AnEmptyFolderLoadsNothingYetToastsAndAnnounces)
{
    // No workbooks is not an error: the load ends with the success toast and announces its change
    // once, as a load with scenarios does.
    pm().LoadScenarioByFolder();
    EXPECT_TRUE(pm().GetScenarioList().empty());
    EXPECT_THAT(Toasts(), ElementsAre("시나리오 로드 중...", "시나리오 로드 성공"));
    EXPECT_EQ(changes, 1);
}

TEST_F(Production_ManagerTest, SubscribersAreCalledInTheOrderTheySubscribed)
{
    std::vector<std::string> calls;
    // SetChangeCallback and SetSelectCallback add a subscriber and keep those set before, so both
    // new ones are called along with the fixture's.
    pm().SetChangeCallback([&] { calls.push_back("change 2"); });
    pm().SetChangeCallback([&] { calls.push_back("change 3"); });
    pm().SetSelectCallback([&](const Conversation_Sequence& seq) { calls.push_back("select " + seq.ProductionKey); });
    pm().SetSelectCallback([&](const Conversation_Sequence& seq) { calls.push_back("select' " + seq.ProductionKey); });
    // Setting the scenario announces a change, while selecting a row reaches only the select
    // subscribers. That is why the change count ends at 1 after the two calls.
    pm().SetCurrentScenario(std::make_shared<Conversation_Scenario>());
    pm().SetSelectSequence(Row(1, TargetTag::Left, "k", ProductionTag::Fade));
    EXPECT_THAT(calls, ElementsAre("change 2", "change 3", "select k", "select' k"));
    EXPECT_EQ(changes, 1); // the fixture's own subscriber, first
}

TEST_F(Production_ManagerTest, TheDocumentsFolderIsRemembered)
{
    // After the reset the path is empty until LoadDocFolderPath is called, so the folder it then
    // gives must have been kept outside the manager. The stored line ends in a newline that is not
    // part of the path.
    Production_Manager::ResetForTest(work, data);
    EXPECT_TRUE(pm().GetClientPath().empty());
    pm().LoadDocFolderPath();
    EXPECT_EQ(pm().GetClientPath(), docs);
    EXPECT_EQ(ReadFile(data / "DocFolderPath.txt"), docs.string() + "\n");
}

TEST_F(Production_ManagerTest, AnAddShowsItsSixToastsAndAnnouncesTwice)
{
    WriteScenario("S", FiveRows());
    Open("S");
    // The order of the toasts is the order of the work: the add saves the workbook, reports its
    // own success and then reloads the whole folder.
    pm().AddScequence(Row(9, TargetTag::Right, "new", ProductionTag::Move));
    EXPECT_THAT(Toasts(), ElementsAre("시퀀스 생성 중", "시나리오 저장 중...", "시나리오 저장 완료", "시퀀스 생성 성공",
                                      "시나리오 로드 중...", "시나리오 로드 성공"));
    // One announcement belongs to the reload, which makes one on its own; the other is the add's.
    EXPECT_EQ(changes, 2);
}

TEST_F(Production_ManagerTest, AnEmptyIdCellIsWarnedAndTheOtherRowsLoad)
{
    WriteScenario("S", FiveRows());
    platform::WorkbookOpenResult opened = platform::Workbook::Open(ScenarioFile("S"));
    ASSERT_TRUE(opened.workbook);
    // Row 1 of the sheet holds the headings and column 1 the ID, so sheet row 5 is the row with ID
    // 4. The empty braces make the cell empty rather than zero.
    opened.workbook->FindSheet("sheet1")->Set(5, 1, {});
    ASSERT_TRUE(opened.workbook->Save(ScenarioFile("S")));
    const Conversation_Scenario s = Reloaded("S");
    // Loading does not renumber: the last row keeps ID 5 and the gap stays. The warning names data
    // row 4, not sheet row 5.
    EXPECT_THAT(Keys(s), ElementsAre("1:k1", "2:k2", "3:k3", "5:k5"));
    EXPECT_EQ(log.Count("S / Sequence ID [ 4 ] Is Empty", engine::LogType::Warning), 1u);
}

TEST_F(Production_ManagerTest, AnAddedRowTakesThePlaceItsIdNames)
{
    // An ID inside the list puts the new row before the one that held it: 3 goes in ahead of k3,
    // and the later rows move up by one. An ID equal to the row count already means the end, so 5
    // lands after k5 as row 6, and so does 9, since the IDs are numbered anew. Zero is refused
    // while there are rows, but an empty scenario takes it and makes it 1.
    const struct
    {
        int32_t rows;  // rows of the scenario before the add
        int32_t id;    // the new row's ID
        std::vector<std::string> after;
        bool added;
    } cases[] = {
        {5, 3, {"1:k1", "2:k2", "3:new", "4:k3", "5:k4", "6:k5"}, true},
        {5, 5, {"1:k1", "2:k2", "3:k3", "4:k4", "5:k5", "6:new"}, true},
        {5, 9, {"1:k1", "2:k2", "3:k3", "4:k4", "5:k5", "6:new"}, true},
        {5, 0, {"1:k1", "2:k2", "3:k3", "4:k4", "5:k5"}, false},
        {0, 0, {"1:new"}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, ID " << c.id);
        std::vector<Conversation_Sequence> rows = FiveRows();
        rows.resize(static_cast<size_t>(c.rows));
        WriteScenario("S", rows);
        Open("S");
        pm().AddScequence(Row(c.id, TargetTag::Right, "new", ProductionTag::Move));
        // The rows in memory and those in the workbook are compared separately, as an edit has to
        // reach both.
        EXPECT_EQ(Keys(*pm().GetCurrentScenario()), c.after);
        EXPECT_EQ(Keys(Reloaded("S")), c.after);
        const std::vector<std::string> shown = Toasts();
        // Reloaded has added load toasts by now, so only the failure toast is counted instead of
        // comparing the whole list.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "시퀀스 생성 실패"), c.added ? 0 : 1);
    }
}

TEST_F(Production_ManagerTest, RowEditsRenumberSaveAndReload)
{
    WriteScenario("S", FiveRows());
    Open("S");
    // This refers to the rows inside the current scenario, and the edits below pass elements of
    // it. The test therefore relies on that object staying alive, and staying the current one,
    // across the folder reloads in between.
    auto& rows = pm().GetCurrentScenario()->ListSequence;
    pm().RemoveSequence(rows[1]);
    EXPECT_THAT(Keys(Reloaded("S")), ElementsAre("1:k1", "2:k3", "3:k4", "4:k5"));
    // The replacement's ID of 77 does not count: the row keeps its place and is numbered 1 again.
    pm().ModifySequence(rows[0], Row(77, TargetTag::Center, "changed", ProductionTag::Shake, "", "", "1#2"));
    EXPECT_THAT(Keys(Reloaded("S")), ElementsAre("1:changed", "2:k3", "3:k4", "4:k5"));
    EXPECT_EQ(Reloaded("S").ListSequence[0].Value, "1#2");
    // The second argument is an index from zero, not an ID. With four rows, 3 is the last place:
    // the first row goes there and the other three move up. 4 is already past the end.
    EXPECT_TRUE(pm().ChangeSequenceOrder(rows[0], 3));
    EXPECT_THAT(Keys(Reloaded("S")), ElementsAre("1:k3", "2:k4", "3:k5", "4:changed"));
    EXPECT_FALSE(pm().ChangeSequenceOrder(rows[0], 4)); // past the end: nothing moves
    EXPECT_THAT(Keys(*pm().GetCurrentScenario()), ElementsAre("1:k3", "2:k4", "3:k5", "4:changed"));

    // A row that is not in the scenario.
    const Conversation_Sequence stranger = rows[0];
    ClearRecords();
    // stranger equals the first row in every field, yet both calls fail. A row is found by being
    // the very object in the list, not by its content, so callers must pass a reference to the
    // listed row and not a copy.
    pm().RemoveSequence(stranger);
    pm().ModifySequence(stranger, stranger);
    EXPECT_THAT(Toasts(), ElementsAre("시퀀스 제거 중", "시퀀스 제거 실패", "시퀀스 수정 중...", "시퀀스 수정 실패"));

    // Without a current scenario nothing changes.
    pm().SetCurrentScenario(nullptr);
    // Without a scenario the move reports false and the add returns before its first toast, unlike
    // the failed remove and change above, which show two toasts each.
    EXPECT_FALSE(pm().ChangeSequenceOrder(stranger, 0));
    ClearRecords();
    pm().AddScequence(stranger);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(Production_ManagerTest, AFailedSaveLeavesTheRowsAndTheWorkbookAsTheyWere)
{
    WriteScenario("S", FiveRows());
    // The bytes are kept from before the edit, so a workbook that was partly written, or written
    // again with the same rows, can be told from one left alone.
    const std::string before = ReadFile(ScenarioFile("S"));
    Open("S");
    // A Text row whose line is not loaded stops the save at that row.
    pm().AddScequence(Row(2, TargetTag::TextBox, "", ProductionTag::Text, "", "missing_1"));
    // The new row had been put in as ID 2, as the log line shows. After the failed save it is out
    // again and the rows behind it have their old IDs back.
    EXPECT_THAT(Keys(*pm().GetCurrentScenario()), ElementsAre("1:k1", "2:k2", "3:k3", "4:k4", "5:k5"));
    EXPECT_EQ(ReadFile(ScenarioFile("S")), before);
    EXPECT_EQ(log.Count("Scenario Save Fail -> S / ID : 2\nText [missing_1] is Not Exist", engine::LogType::Error), 1u);
    // The toasts break off at the save: neither success nor failure is shown for the add, and
    // there is no reload, hence no announced change. The log holds the only word of the reason.
    EXPECT_THAT(Toasts(), ElementsAre("시퀀스 생성 중", "시나리오 저장 중..."));
    EXPECT_EQ(changes, 0);
}

TEST_F(Production_ManagerTest, CreatingOverAnExistingScenarioWritesATimeStampedOne)
{
    WriteScenario("Chapter1", FiveRows());
    const std::string old = ReadFile(ScenarioFile("Chapter1"));
    // The name is taken, so the new scenario gets a name of its own and the old workbook must keep
    // its bytes.
    pm().CreateScenario("Chapter1", {std::make_shared<Conversation_Text>(Line("Chapter1_1", "아스터", "안녕"))});
    EXPECT_EQ(ReadFile(ScenarioFile("Chapter1")), old);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(docs / "Story" / "Scenario"))
        names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 2u);
    // A directory is listed in no fixed order. Sorted, "Chapter1.xlsx" comes first because "." is
    // less than "_", which makes names[1] the new file.
    std::sort(names.begin(), names.end());
    // The digits depend on the clock, so only their number and place in the name are checked.
    EXPECT_TRUE(std::regex_match(names[1], std::regex(R"(Chapter1_\d{12}\.xlsx)"))) << names[1];
    EXPECT_THAT(Toasts(), ElementsAre("시나리오 생성 중...", "시나리오 생성 성공"));
}

TEST_F(Production_ManagerTest, ExtractingMakesOneScenarioPerKeyPrefix)
{
    // The prefix is all before the last underscore: "Ch2_a_1" belongs to "Ch2_a", not to "Ch2".
    // "Intro" has no underscore and so gives no scenario.
    WriteScript({Line("Ch1_1", "a", "one"), Line("Ch1_2", "b", "two"), Line("Ch2_a_1", "c", "three"),
                 Line("Intro", "d", "four")});
    // Extraction works from the loaded lines, so the script has to be loaded first.
    pm().LoadScript("Script.xlsx");
    pm().ExtractScenario();
    const auto& list = pm().GetScenarioList();
    ASSERT_EQ(list.size(), 2u);
    ASSERT_TRUE(list.Find("Ch1") && list.Find("Ch2_a"));
    EXPECT_EQ(list.Find("Ch1")->ListSequence.size(), 2u);
    EXPECT_EQ(list.Find("Ch2_a")->ListSequence.size(), 1u);
    const Conversation_Sequence& first = list.Find("Ch1")->ListSequence[0];
    // Each line becomes a text row for the text box that holds the line's key and not its words;
    // the expression is set to "0".
    EXPECT_TRUE(SameRow(first, Row(1, TargetTag::TextBox, "", ProductionTag::Text, "0", "Ch1_1")));
    EXPECT_FALSE(fs::exists(ScenarioFile("Intro")));
}

TEST_F(Production_ManagerTest, RenamingNeedsTheWorkbookAndAFreeName)
{
    WriteScenario("A", FiveRows());
    WriteScenario("B", FiveRows());
    // These hold a name and no rows: renaming and deleting look only at the workbook of that name.
    const Conversation_Scenario a{"A", {}};
    const Conversation_Scenario ghost{"Ghost", {}};
    // "B" already has a workbook and must not be overwritten; "Ghost" has none to rename. Both
    // calls show the start and failure toasts. The rename that works shows no load toasts, so it
    // does not reload the folder.
    EXPECT_FALSE(pm().ModifyScenarioName(a, "B"));
    EXPECT_FALSE(pm().ModifyScenarioName(ghost, "C"));
    EXPECT_TRUE(fs::exists(ScenarioFile("A")));
    EXPECT_TRUE(pm().ModifyScenarioName(a, "C"));
    EXPECT_FALSE(fs::exists(ScenarioFile("A")));
    EXPECT_TRUE(fs::exists(ScenarioFile("C")));
    EXPECT_THAT(Toasts(), ElementsAre("시나리오 수정 중...", "시나리오 수정 실패", "시나리오 수정 중...",
                                      "시나리오 수정 실패", "시나리오 수정 중...", "시나리오 수정 성공"));

    ClearRecords();
    // The first delete reloads the folder after its success toast. The second finds no workbook,
    // fails and does not reload.
    pm().DeleteScenario(Conversation_Scenario{"C", {}});
    pm().DeleteScenario(Conversation_Scenario{"C", {}});
    EXPECT_FALSE(fs::exists(ScenarioFile("C")));
    EXPECT_THAT(Toasts(), ElementsAre("시나리오 제거 성공", "시나리오 로드 중...", "시나리오 로드 성공", "시나리오 제거 실패"));
}

TEST_F(Production_ManagerTest, ARowWithoutValueSavesAndExportsAnEmptyCell)
{
    WriteScenario("S", {Row(1, TargetTag::Background, "White", ProductionTag::Color, "", "", "", "bg")});
    platform::WorkbookOpenResult opened = platform::Workbook::Open(ScenarioFile("S"));
    ASSERT_TRUE(opened.workbook);
    // Sheet row 2 is the first data row and column 7 the value. The cell must be truly empty,
    // which is not the same as a cell with an empty text.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(opened.workbook->FindSheet("sheet1")->Get(2, 7)));
    pm().LoadScenarioByFolder();
    pm().AllScenarioToCsv();
    // The export has the extension csv but parts its cells with tabs and has no heading line.
    // Expression, text and value are all empty here, so four tabs stand between "Color" and "bg".
    EXPECT_EQ(ReadFile(work / "Assets/Resources/Data/StoryData/ScenarioData/S.csv"),
              "1\tBackground\tWhite\tColor\t\t\t\tbg\tFalse\n");
}

TEST_F(Production_ManagerTest, ALineBreakIsExportedAsBarsAndReadsBackAsABreak)
{
    Conversation_Text line = Line("story_1", "아스터", "첫 줄\n둘째 줄");
    // A break in a speaker's name is treated like one in the spoken text, so the second language's
    // name gets one too.
    line.ListTalker[1] = "Aster\nthe Bold";
    WriteScript({line});
    pm().LoadScript("Script.xlsx");
    ASSERT_TRUE(pm().GetConversationText("story_1"));
    // The workbook itself keeps the real line break; only the export turns it into bars.
    EXPECT_EQ(pm().GetConversationText("story_1")->ListTalk[0], "첫 줄\n둘째 줄");
    pm().ScriptToCsv();
    const std::string text = ReadFile(work / "Assets/Resources/Data/StoryData/ScriptData/Script.csv");
    // The ten cells are the key, the portrait key, four names and four texts. Languages without a
    // text keep their empty cells, or those behind them would move to the wrong place.
    EXPECT_EQ(text, "story_1\t\t아스터\tAster||the Bold\t\t\t첫 줄||둘째 줄\t첫 줄||둘째 줄 en\t\t\n");
    std::vector<std::shared_ptr<Conversation_Text>> read;
    // The runtime's own reader closes the circle: the bars must become breaks again, in names and
    // texts alike.
    ASSERT_TRUE(StoryManager::ReadScript("Script", text, [&](auto l) {
        read.push_back(l);
        return true;
    }));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->ListTalk, line.ListTalk);
    EXPECT_EQ(read[0]->ListTalker, line.ListTalker);
}

TEST_F(Production_ManagerTest, ALineEditWritesOnlyAChangedLineThatARowHolds)
{
    const std::vector<Conversation_Text> lines = {Line("a_1", "A", "one"), Line("a_2", "B", "two"),
                                                  Line("a_3", "C", "three")};
    // Two things must both hold for a write: a text differs, and a row of the workbook has the
    // key. A new portrait key alone does not count as a change, and a line that is only in memory
    // has no row to go to.
    const struct
    {
        const char* what;
        std::string key;       // the edited line's key
        bool keyInWorkbook;    // whether a row of the workbook holds the key
        bool changeText;       // the Korean line changes (else only the portrait key)
        bool written;
    } cases[] = {
        {"the last row", "a_3", true, true, true},
        {"a portrait key alone", "a_2", true, false, false},
        {"a key no row holds", "a_2", false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteScript(lines);
        pm().LoadScript("Script.xlsx");
        if (!c.keyInWorkbook)
        {
            // The line stays loaded while the workbook loses its row.
            std::vector<Conversation_Text> fewer = lines;
            std::erase_if(fewer, [&](const Conversation_Text& l) { return l.Text_Key == c.key; });
            WriteScript(fewer);
        }
        const std::string before = ReadFile(ScriptFile());
        // The edit is made on a copy, because ModifyScript gets the loaded line and the edited one
        // side by side and has to find a difference between them.
        Conversation_Text edited = *pm().GetConversationText(c.key);
        if (c.changeText)
            edited.ListTalk[0] = "고친 줄\n둘";
        else
            edited.ResourceKey = "other";
        ClearRecords();
        pm().ModifyScript(pm().GetConversationText(c.key).get(), &edited);
        if (c.written)
        {
            // The script is loaded again before the success toast, so the text checked next has
            // been through the workbook.
            EXPECT_THAT(Toasts(), ElementsAre("대사 수정 중...", "스크립트 로드 중...", "스크립트 로드 성공", "대사 수정 성공"));
            EXPECT_EQ(pm().GetConversationText(c.key)->ListTalk[0], "고친 줄\n둘");
            EXPECT_EQ(changes, 1);
        }
        else
        {
            EXPECT_THAT(Toasts(), ElementsAre("대사 수정 중...", "대사 수정 실패"));
            EXPECT_EQ(ReadFile(ScriptFile()), before);
        }
    }
}

TEST_F(Production_ManagerTest, ExportingAnEmptyMapWritesNothing)
{
    // With no scenarios the export still reports success, and it does not even create the output
    // folders.
    pm().AllScenarioToCsv();
    EXPECT_THAT(Toasts(), ElementsAre("시나리오 변환중...", "시나리오 변환완료!"));
    EXPECT_FALSE(fs::exists(work / "Assets"));
    ClearRecords();
    // Without a current scenario one toast tells so, and the usual start toast is not shown.
    pm().CurScenarioToCsv();
    EXPECT_THAT(Toasts(), ElementsAre("선택된 시나리오가 없습니다."));
}

TEST_F(Production_ManagerTest, AnExportedCellCannotCarryATabOrALineBreak)
{
    const fs::path out = work / "Assets/Resources/Data/StoryData/ScenarioData/S.csv";
    // A tab ends a cell and a line break ends a record, so a value with either would be read back
    // as extra cells or rows. The export is refused instead of changing the value.
    for (const char* bad : {"a\tb", "a\nb", "a\rb"})
    {
        SCOPED_TRACE(bad);
        // An older export is put in place first, to show that a failed one leaves it as it was.
        WriteFile(out, "old\n");
        auto s = std::make_shared<Conversation_Scenario>(Conversation_Scenario{
            "S", {Row(1, TargetTag::Left, "k", ProductionTag::Fade), Row(2, TargetTag::Left, "k", ProductionTag::Fade, "", "", bad)}});
        pm().SetCurrentScenario(s);
        ClearRecords();
        // Each round logs the same message, so without clearing the count would grow beyond 1.
        log.Clear();
        pm().CurScenarioToCsv();
        EXPECT_THAT(Toasts(), ElementsAre("시나리오 변환중...", "시나리오 변환실패!"));
        EXPECT_EQ(log.Count("Scenario To Csv Fail -> S / ID : 2\n", engine::LogType::Error), 1u);
        // The folder's whole content is compared, so a partial or temporary file left beside the
        // old export would fail the test too. The first row is good and must not have been written
        // either.
        EXPECT_EQ(Snapshot(out.parent_path()), (std::map<std::string, std::string>{{"S.csv", "old\n"}}));
    }
    // A dialogue line: a break in a text becomes "||", a tab anywhere fails.
    Conversation_Text tabbed = Line("k_1", "a", "x\ty");
    // The good line comes first: the log must name k_1, and no file with only k_0 may appear.
    WriteScript({Line("k_0", "a", "fine"), tabbed});
    pm().LoadScript("Script.xlsx");
    ClearRecords();
    pm().ScriptToCsv();
    EXPECT_THAT(Toasts(), ElementsAre("스크립트 변환중...", "스크립트 실패!"));
    EXPECT_EQ(log.Count("Script To Csv Fail -> k_1\n", engine::LogType::Error), 1u);
    EXPECT_FALSE(fs::exists(work / "Assets/Resources/Data/StoryData/ScriptData/Script.csv"));
}

TEST_F(Production_ManagerTest, TheTextHandOverBuildsAScenarioWithEmptyCellsForShortRows)
{
    // The second data row has eight cells and the third seven: their missing cells are
    // empty, not those of the row before.
    pm().LoadScenarioByStoryTool("ID*대상*연출*연출 종류*표정*대사*값*리소스*스킵지점/"
                                 "1*Left*In*Fade*smile*?*0.5*aster*True/"
                                 "2*TextBox*?*Text*?*line_1*?*?/"
                                 "3*Right*Out*Fade*none*?*1/"
                                 "dropped",
                                 "Handed");
    ASSERT_TRUE(pm().GetCurrentScenario());
    const auto& rows = pm().GetCurrentScenario()->ListSequence;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(SameRow(rows[0], Row(1, TargetTag::Left, "In", ProductionTag::Fade, "smile", "", "0.5", "aster", true)));
    // The row before has the skip mark set and "aster" as its resource. A row built over the
    // remains of the last one would show True here, and "aster" in the third row.
    EXPECT_TRUE(SameRow(rows[1], Row(2, TargetTag::TextBox, "", ProductionTag::Text, "", "line_1")));
    EXPECT_TRUE(SameRow(rows[2], Row(3, TargetTag::Right, "Out", ProductionTag::Fade, "none", "", "1")));
    // The list and the current scenario share one object, so an edit to one is seen through the
    // other.
    EXPECT_EQ(pm().GetScenarioList().Find("Handed"), pm().GetCurrentScenario());
    EXPECT_THAT(Toasts(), ElementsAre("시나리오 로드 중...", "시나리오 로드 성공"));
    EXPECT_EQ(changes, 2);

    ClearRecords();
    // Row 1 is good and row 2 names an unknown target. One bad row discards the whole scenario,
    // and the log gives that row's ID.
    pm().LoadScenarioByStoryTool("h/1*Left*In*Fade*?*?*?*?*False/2*Nowhere*?*Fade*?*?*?*?*False/", "Broken");
    EXPECT_FALSE(pm().GetScenarioList().Find("Broken"));
    EXPECT_EQ(log.Count("Broken 시트2 번째 ID에서 오류가 발생했습니다.", engine::LogType::Error), 1u);
}

TEST_F(Production_ManagerTest, UnsafeNamesAreRefusedAndNothingOutsideChanges)
{
    WriteScenario("S", FiveRows());
    WriteScript({Line("k_1", "a", "b")});
    WriteFile(root / "x.xlsx", "outside");
    WriteFile(root / "x.csv", "outside");
    // The comparison at the end of each round is against this state, so every refused call has to
    // leave both the outside files and the existing workbooks as they are.
    const auto before = Snapshot(root);
    // The length is given because a string made from the literal alone would end at the zero and
    // become "a".
    const std::string nul("a\0b", 3);
    // The last name has no path parts at all and is still refused, so the rule is stricter than a
    // ban on separators and dots.
    for (const std::string& name : {std::string("../x"), std::string("a/b"), std::string(), nul,
                                    std::string("../../x"), std::string("이름")})
    {
        SCOPED_TRACE(name);
        ClearRecords();
        log.Clear();
        pm().CreateScenario(name, {});
        EXPECT_FALSE(pm().ModifyScenarioName(Conversation_Scenario{"S", {}}, name));
        pm().DeleteScenario(Conversation_Scenario{name, {}});
        // The text itself is well formed, which leaves the name as the only reason for the
        // failure.
        pm().LoadScenarioByStoryTool("h/1*Left*In*Fade*?*?*?*?*False/", name);
        pm().LoadScript(name);
        pm().LoadScript(name + ".xlsx");
        // Setting a current scenario does not check its name; the export and the save have to do
        // so themselves.
        pm().SetCurrentScenario(std::make_shared<Conversation_Scenario>(Conversation_Scenario{name, FiveRows()}));
        pm().CurScenarioToCsv();
        EXPECT_FALSE(pm().SaveCurScenario());
        // The toasts follow the calls above in order. Most failures come as a pair of start and
        // failure, but the delete shows its failure alone. A changed order of calls needs this
        // list changed with it.
        EXPECT_THAT(Toasts(), ElementsAre("시나리오 생성 중...", "시나리오 생성 실패", "시나리오 수정 중...", "시나리오 수정 실패",
                                          "시나리오 제거 실패", "시나리오 로드 중...", "시나리오 로드 실패",
                                          "스크립트 로드 중...", "스크립트 로드 실패", "스크립트 로드 중...",
                                          "스크립트 로드 실패", "시나리오 변환중...", "시나리오 변환실패!",
                                          "시나리오 저장 중...", "시나리오 저장 실패..."));
        EXPECT_GE(log.Count("is refused", engine::LogType::Error), 1u);
        EXPECT_EQ(Snapshot(root), before);
    }
    EXPECT_FALSE(pm().GetScenarioList().Find("../x"));
}

TEST_F(Production_ManagerTest, AWorkbookLinkedFromOutsideIsNotWritten)
{
    WriteFile(root / "outside.xlsx", "outside");
    // The link's own name is a valid one, so the refusal has to come from where the file really
    // lies and not from the name check.
    fs::create_symlink(root / "outside.xlsx", ScenarioFile("Linked"));
    pm().SetCurrentScenario(std::make_shared<Conversation_Scenario>(Conversation_Scenario{"Linked", FiveRows()}));
    EXPECT_FALSE(pm().SaveCurScenario());
    EXPECT_FALSE(pm().ModifyScenarioName(Conversation_Scenario{"Linked", {}}, "Moved"));
    pm().DeleteScenario(Conversation_Scenario{"Linked", {}});
    EXPECT_EQ(ReadFile(root / "outside.xlsx"), "outside");
    EXPECT_TRUE(fs::is_symlink(ScenarioFile("Linked")));
    // One error each for the save, the rename and the delete: every one of them checks the place
    // for itself.
    EXPECT_EQ(log.Count("lies outside", engine::LogType::Error), 3u);
}

TEST_F(Production_ManagerTest, ADamagedWorkbookLogsItsLineAndTheOthersLoad)
{
    WriteScenario("Good", FiveRows());
    WriteFile(ScenarioFile("NotAZip"), "plain text");
    {
        // This one is a proper workbook that merely lacks the sheet the loader looks for.
        platform::Workbook workbook;
        workbook.AddSheet("other").SetText(1, 1, "x");
        ASSERT_TRUE(workbook.Save(ScenarioFile("NoSheet1")));
    }
    // Starts from five good rows and spoils a single cell. Sheet row 3 is the second data row,
    // which is why the messages for these files say ID 2. Column 2 is the target, 4 the kind and 9
    // the skip mark.
    const auto damaged = [&](const std::string& name, int32_t column, platform::CellValue value) {
        WriteScenario(name, FiveRows());
        platform::WorkbookOpenResult opened = platform::Workbook::Open(ScenarioFile(name));
        ASSERT_TRUE(opened.workbook);
        opened.workbook->FindSheet("sheet1")->Set(3, column, std::move(value));
        ASSERT_TRUE(opened.workbook->Save(ScenarioFile(name)));
    };
    damaged("NumberTarget", 2, 4.0);
    damaged("TextSkip", 9, std::string("yes"));
    damaged("UnknownKind", 4, std::string("Dance"));
    pm().LoadScenarioByFolder();
    // A workbook with one bad cell is dropped as a whole, even though its first row was readable.
    EXPECT_EQ(pm().GetScenarioList().size(), 1u);
    EXPECT_TRUE(pm().GetScenarioList().Find("Good"));
    // ID 0 marks a failure before any row was read, such as a file that does not open or a missing
    // sheet. The other three give the row and, where a cell has the wrong type, its column.
    for (const char* line : {"Scenario Load Fail -> NotAZip.xlsx / ID : 0\nnot a workbook",
                             "Scenario Load Fail -> NoSheet1.xlsx / ID : 0\n",
                             "Scenario Load Fail -> NumberTarget.xlsx / ID : 2\ncolumn 2",
                             "Scenario Load Fail -> TextSkip.xlsx / ID : 2\ncolumn 9",
                             "Scenario Load Fail -> UnknownKind.xlsx / ID : 2\nunknown step kind"})
        EXPECT_EQ(log.Count(line, engine::LogType::Error), 1u) << line;
    // Damaged workbooks do not fail the load as a whole: it still ends with the success toast, and
    // only the log tells of them.
    EXPECT_THAT(Toasts(), ElementsAre("시나리오 로드 중...", "시나리오 로드 성공"));
}

TEST_F(Production_ManagerTest, AWorkbookExportsToTheRecordsTheStoryStoreReads)
{
    // The rows mix empty cells, both skip values and texts that end in "#". "mira#" and "0.3#"
    // have nothing after the mark, and it must survive all the same.
    std::vector<Conversation_Sequence> rows = {
        Row(1, TargetTag::Background, "White", ProductionTag::Color, "", "", "", "story_bg", false),
        Row(2, TargetTag::TextBox, "", ProductionTag::Text, "smile", "s_1", "greet", "aster", true),
        Row(3, TargetTag::Portrait_Left, "In", ProductionTag::Fade, "none", "", "0.5#1", "mira#", false),
        Row(4, TargetTag::BGM, "", ProductionTag::BGM, "", "", "0.3#", "story_bgm", false),
    };
    WriteScript({Line("s_1", "아스터", "안녕||하세요")});
    // The second row refers to line s_1, so the script is loaded before the scenarios.
    pm().LoadScript("Script.xlsx");
    WriteScenario("S", rows);
    pm().LoadScenarioByFolder();
    pm().AllScenarioToCsv();
    Conversation_Scenario read;
    ASSERT_TRUE(StoryManager::ReadScenario("S", ReadFile(work / "Assets/Resources/Data/StoryData/ScenarioData/S.csv"), read));
    // The size is asserted first, since the loop below indexes the rows that were read by the
    // count of those written.
    ASSERT_EQ(read.ListSequence.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(SameRow(read.ListSequence[i], rows[i])) << i;
}

TEST_F(Production_ManagerTest, TheContentsStoryFilesComeBackByteForByte)
{
    // The runtime files become workbooks as the sample documents folder is made, and the
    // exports of those workbooks are the files again.
    const fs::path story = fs::path(GC_SOURCE_DIR) / "content" / "story";
    const std::string script = ReadFile(story / "ScriptData" / "Script.csv");
    // An empty text here would turn the final comparison into nothing against nothing.
    ASSERT_FALSE(script.empty());
    // From here on the exports go below this folder instead of the Assets folder under work.
    pm().SetStoryExportFolder(root / "export");
    NamedList<Conversation_Text> lines;
    ASSERT_TRUE(StoryManager::ReadScript("Script", script, [&](std::shared_ptr<Conversation_Text> line) {
        // The key is copied out first. The arguments of a call are evaluated in no fixed order, so
        // reading the key inside the call that also moves the line could meet an emptied pointer.
        std::string key = line->Text_Key;
        return lines.Add(std::move(key), std::move(line));
    }));
    pm().SetTextList(std::move(lines));
    // The lines go from memory into the script workbook and are loaded back from it, so that the
    // export at the end is made from the workbook's cells and not from the text that was read.
    pm().CsvToXlsx();
    pm().LoadScript("Script.xlsx");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(story / "ScenarioData"))
    {
        const std::string name = entry.path().stem().string();
        // The names are gathered from the content folder, so a scenario that gets lost on the way
        // shows up as a missing export instead of going unnoticed.
        names.push_back(name);
        Conversation_Scenario scenario{name, {}};
        ASSERT_TRUE(StoryManager::ReadScenario(name, ReadFile(entry.path()), scenario));
        WriteScenario(name, scenario.ListSequence);
    }
    pm().LoadScenarioByFolder();
    pm().AllScenarioToCsv();
    pm().ScriptToCsv();
    for (const std::string& name : names)
        EXPECT_EQ(ReadFile(root / "export" / "ScenarioData" / (name + ".csv")),
                  ReadFile(story / "ScenarioData" / (name + ".csv")))
            << name;
    EXPECT_EQ(ReadFile(root / "export" / "ScriptData" / "Script.csv"), script);
}

TEST_F(Production_ManagerTest, TheWorkbookToTextConversionKeepsAllTenCells)
{
    Conversation_Text line = Line("k_1", "아스터", "첫\n둘", "aster");
    // A line without a key is kept as well: its record simply begins with two empty cells, the key
    // and the portrait key.
    WriteScript({line, Line("", "nobody", "empty key")});
    pm().LoadScript("Script.xlsx");
    pm().XlsxToCsv();
    // This conversion writes into the documents folder, not to the runtime export, but it uses the
    // same ten cells and the same bars for a line break.
    EXPECT_EQ(ReadFile(docs / "Story" / "Scipt" / "Script.csv"),
              "k_1\taster\t아스터\t아스터 en\t\t\t첫||둘\t첫||둘 en\t\t\n"
              "\t\tnobody\tnobody en\t\t\tempty key\tempty key en\t\t\n");
    EXPECT_EQ(changes, 1);
}

} // namespace
