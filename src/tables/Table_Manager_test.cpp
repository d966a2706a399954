/*
 * Runs the table manager from end to end on small tables that the tests write themselves: plain
 * text is enciphered, stored in a temporary resource folder, loaded by a forced `Init` or by
 * `Init_TableFile`, and read back through the lookups. The manager is a single object for the
 * whole process, so the fixture reloads it around the tests to keep rows from leaking between
 * them. Most tests compare both the rows and the complete list of error lines, in loading order.
 * That works because a table with no file adds no error line while loading; it is reported when a
 * lookup asks for it.
 */
#include "tables/Table_Manager.h"
#include "engine/testing/MemoryAssetBundle.h"

#include "resources/ResourceLoad.h"
#include "core/Encrypt.h"
#include "engine/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Condition_sounds.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Help_navigation.h"
#include "tables/Table_Skill_values.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Stage_reward.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Tavrin_lv_exp.h"
#include "tables/Table_World.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include <unistd.h>

namespace
{

using MemoryBundle = engine::testing::MemoryAssetBundle;

// Draws 32 characters with equal chance from lower-case letters and digits, so the key is plain
// text of a fixed length.
std::string MakeKey(std::mt19937& rng)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // The bounds are inclusive and `sizeof` counts the terminating zero: 36 characters give a size
    // of 37, so the last index is 35, the '9'.
    std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 2);
    std::string key;
    for (int i = 0; i < 32; ++i)
        key.push_back(alphabet[pick(rng)]);
    return key;
}

// Each test gets an empty built-in resource folder of its own, no downloaded bundle and a
// content key made for the run; the tables it writes are enciphered with that key.
class TableManagerTest : public ::testing::Test
{
protected:
    // The keys are set before any table is enciphered or loaded. A failed assertion here skips the
    // test body, but `TearDown` still runs.
    void SetUp() override
    {
        std::mt19937 rng(std::random_device{}());
        _key = MakeKey(rng);
        _otherKey = MakeKey(rng);
        ASSERT_TRUE(Encrypt::Configure(_key, _otherKey));
        // The process id keeps test processes that run side by side apart. Tests within one
        // process share the name, so whatever an earlier one left is removed first.
        _root = std::filesystem::temp_directory_path() / ("table_manager_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Data" / "TableData");
        engine::Resources::SetRoot(_root);
        // With no data folder, a test starts from the built-in tables alone until it sets a bundle
        // itself.
        ResourceLoad::SetDataFolder({});
    }

    // The folders are reset before the reload; the other way round, `Init(true)` would read this
    // test's files once more and keep their rows.
    void TearDown() override
    {
        ResourceLoad::SetDataFolder({});
        engine::Resources::SetRoot({});
        Tables().Init(true); // no fixture rows outlive the test in the manager
        std::filesystem::remove_all(_root);
    }

    static Table_Manager& Tables() { return Table_Manager::Instance(); }

    // Uses the key given first to `Configure`, the one the manager deciphers tables with, so
    // `SetUp` must have run.
    std::string Encipher(std::string_view plain) const { return *Encrypt::AESEncrypt256(plain, _key); }

    // Stores the bytes as given, without enciphering, which lets a test plant an empty or damaged
    // file. An existing file of that name is replaced, and binary mode keeps the bytes unchanged
    // on every platform.
    void WriteStored(const std::string& fileName, std::string_view stored) const
    {
        std::ofstream(_root / "Data" / "TableData" / fileName, std::ios::binary) << stored;
    }
    void WriteBuiltIn(const std::string& fileName, std::string_view plain) const
    {
        WriteStored(fileName, Encipher(plain));
    }

    // Loads the built-in set, starting the log record afresh.
    void LoadBuiltIn()
    {
        // Taken before the log is cleared: if this is the first use in the process, the lines of
        // that first load are dropped and only those of the forced load below remain.
        Table_Manager& tables = Tables(); // the first use already loads once
        _log.Clear();
        tables.Init(true);
    }

    // Keeps the recorded order, so a comparison also checks the order in which tables and lines
    // were reported.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const auto& line : _log.Lines())
            if (line.type == engine::LogType::Error)
                errors.push_back(line.message);
        return errors;
    }

    using Levels = std::vector<std::array<int32_t, 3>>;
    // Turns the rows into plain arrays in file order, so that a whole table can be compared with
    // one expectation.
    static Levels LevelRows()
    {
        Levels rows;
        for (const auto& row : Tables().GetDataList<Table_Tavrin_lv_exp>())
            rows.push_back({row->level, row->account_exp_maximum, row->max_lv_value});
        return rows;
    }

    std::string _key;
    // A text enciphered with this key stands for a table that the manager cannot decipher.
    std::string _otherKey;
    std::filesystem::path _root;
    // A new fixture object is made for each test, so each test has its own recorder.
    engine::testing::LogRecorder _log;
};

TEST_F(TableManagerTest, LineAndCellRules)
{
    using ErrorLines = std::vector<std::string>;
    const struct
    {
        const char* name;
        const char* text; // plain text of "Tavrin_lv_exp": level, account_exp_maximum, max_lv_value
        Levels rows;
        ErrorLines errors;
    } cases[] = {
        {"plain lines", "1,100,10\n2,200,20", {{1, 100, 10}, {2, 200, 20}}, {}},
        {"a final line feed is no row", "1,100,10\n2,200,20\n", {{1, 100, 10}, {2, 200, 20}}, {}},
        {"CR LF reads like LF", "1,100,10\r\n2,200,20\r\n", {{1, 100, 10}, {2, 200, 20}}, {}},
        {"a carriage return inside a line is removed",
         "1,1\r00,10\n2,200,2\r0",
         {{1, 100, 10}, {2, 200, 20}},
         {}},
        {"an empty int cell is 0", "1,,10\n2,200,", {{1, 0, 10}, {2, 200, 0}}, {}},
        {"white space and signs", " 1 ,+100,\t-10 ", {{1, 100, -10}}, {}},
        {"extra cells are ignored", "1,100,10,extra,,cells", {{1, 100, 10}}, {}},
        {"a decimal point ends the table",
         "1,100,10\n2,2.5,20\n3,300,30",
         {{1, 100, 10}},
         {"Table_Tavrin_lv_exp[1] /2,2.5,20 /column 1 (account_exp_maximum): \"2.5\" is not a 32-bit "
          "integer"}},
        {"a letter ends the table",
         "x1,100,10\n2,200,20",
         {},
         {"Table_Tavrin_lv_exp[0] /x1,100,10 /column 0 (level): \"x1\" is not a 32-bit integer"}},
        {"a number past 32 bits ends the table",
         "1,100,10\n2,4294967296,20",
         {{1, 100, 10}},
         {"Table_Tavrin_lv_exp[1] /2,4294967296,20 /column 1 (account_exp_maximum): \"4294967296\" is not a "
          "32-bit integer"}},
        {"a short line ends the table",
         "1,100,10\n2,200\n3,300,30",
         {{1, 100, 10}},
         {"Table_Tavrin_lv_exp[1] /2,200 /column 2 (max_lv_value) is missing: the line has 2 cells"}},
        {"an empty line in the middle is skipped",
         "1,100,10\n\n3,300,30\n",
         {{1, 100, 10}, {3, 300, 30}},
         {"Table_Tavrin_lv_exp[1] / /empty line"}},
        {"a line of a carriage return alone is empty",
         "1,100,10\r\n\r\n\r\n4,400,40\r\n",
         {{1, 100, 10}, {4, 400, 40}},
         {"Table_Tavrin_lv_exp[1] / /empty line",
          "Table_Tavrin_lv_exp: 1 more empty lines after line 1 were skipped"}},
        {"many empty lines are reported once with their count",
         "1,100,10\n\n\n\n\n5,500,50\n\n",
         {{1, 100, 10}, {5, 500, 50}},
         {"Table_Tavrin_lv_exp[1] / /empty line", "Table_Tavrin_lv_exp: 4 more empty lines after line 1 were skipped"}},
    };
    for (const auto& c : cases)
    {
        // Each case overwrites the same file, and the forced load clears the log, so neither rows
        // nor errors of the case before show up here.
        WriteBuiltIn("Tavrin_lv_exp", c.text);
        LoadBuiltIn();
        EXPECT_EQ(LevelRows(), c.rows) << c.name;
        EXPECT_EQ(Errors(), c.errors) << c.name;
    }
}

// A file of nothing but line feeds, as a damaged download might be: no row, two error lines,
// and the rows reserved are bounded by what the text can hold.
TEST_F(TableManagerTest, AFileOfLineFeedsCostsLittle)
{
    WriteBuiltIn("Character", std::string(400000, '\n'));
    WriteBuiltIn("Tavrin_lv_exp", "1,100,10\n" + std::string(1000, '\n') + "2,200,20");
    LoadBuiltIn();
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Table_Character[0] / /empty line",
                            "Table_Character: 399999 more empty lines after line 0 were skipped",
                            "Table_Tavrin_lv_exp[1] / /empty line",
                            "Table_Tavrin_lv_exp: 999 more empty lines after line 1 were skipped",
                        }));
    EXPECT_EQ(LevelRows(), (Levels{{1, 100, 10}, {2, 200, 20}}));
}

TEST_F(TableManagerTest, StringCellsStayAsTheyStand)
{
    // White space around a text cell belongs to the value, unlike around a number. The second line
    // has three cells, two of them empty, which is enough for three text columns.
    WriteBuiltIn("Skill_values", " fx_a_skill_1 ,damage rate,  12.5 \nfx_b,,");
    LoadBuiltIn();
    auto rows = Tables().GetDataList<Table_Skill_values>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->char_key, " fx_a_skill_1 ");
    EXPECT_EQ(rows[0]->bolt_key, "damage rate");
    EXPECT_EQ(rows[0]->value, "  12.5 ");
    EXPECT_EQ(rows[1]->bolt_key, "");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TableManagerTest, FloatColumnsOfTheMazeStages)
{
    WriteBuiltIn("Stage_maze",
                 "1,5,0,0,10,1.5,0.25,1,100,bg_a#bg_b\n2,5,0,0,10,,,1,100,bg\n3,5,0,0,10,x,1,1,100,bg");
    LoadBuiltIn();
    auto rows = Tables().GetDataList<Table_Stage_maze>();
    ASSERT_EQ(rows.size(), 2u);
    // 1.5 and 0.25 have exact binary forms, so comparing floats with `==` is sound here.
    EXPECT_EQ(rows[0]->stage_level, 1.5f);
    EXPECT_EQ(rows[0]->stage_level_up, 0.25f);
    EXPECT_EQ(rows[0]->stage_background, "bg_a#bg_b");
    // An empty float cell reads as 0, like an empty int cell in most tables.
    EXPECT_EQ(rows[1]->stage_level, 0.0f);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{
                  "Table_Stage_maze[2] /3,5,0,0,10,x,1,1,100,bg /column 5 (stage_level): \"x\" is not a "
                  "decimal number"});
}

TEST_F(TableManagerTest, ConditionSoundsRefuseEmptyIntCells)
{
    WriteBuiltIn("Condition_sounds", "burn,1,0,0,1,0,100,100,cd_burn\n"
                                     "burn,2,0,0,2,0,80,100,cd_burn_end\n"
                                     "stun,1,,0,1,0,100,100,cd_stun\n"
                                     "poison,1,0,0,1,0,100,100,cd_poison");
    // The same empty cell anywhere else is 0.
    WriteBuiltIn("Attack_power", "0,\n1,250");
    LoadBuiltIn();
    auto sounds = Tables().GetDataList<Table_Condition_sounds>();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1]->resource, "cd_burn_end");
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"Table_Condition_sounds[2] /stun,1,,0,1,0,100,100,cd_stun /column 2 "
                                       "(random) is empty: this column needs a number"});
    // The line "0," has an empty second cell and still counts as a row.
    EXPECT_EQ(Tables().GetDataList<Table_Attack_power>().size(), 2u);
}

TEST_F(TableManagerTest, LookupsFindTheFirstRowOfAKey)
{
    // Guild_raid_info keys on column 1, Stage_enemy_placement on column 9 (level).
    WriteBuiltIn("Guild_raid_info", "1,501,1,0,map_a,bg_a,raid_1,raid_1_expl,1000,10,1,1#2,900,0,300,10,5\n"
                                    "2,502,1,0,map_b,bg_b,raid_2,raid_2_expl,2000,20,2,3,900,0,301,20,6");
    // Column 9 holds 0, 2 and 2, so id 2 occurs twice, under stages 100 and 101. The first in file
    // order, enemy 1002, must win.
    WriteBuiltIn("Stage_enemy_placement", "100,1,0,ai_a,1001,,,,0,0,1.1,\n"
                                          "100,2,0,ai_a,1002,,,,1,2,2.1,\n"
                                          "101,1,0,ai_b,1003,,,,0,2,1.2,");
    WriteBuiltIn(
        "Stage_reward",
        "7,first of group 7,1,1,100,100,1,1\n7,second of group 7,2,3,1,50,1,2\n8,other,1,1,5,100,1,1");
    WriteBuiltIn("Attack_power", "0,100\n1,300");
    LoadBuiltIn();
    auto& t = Tables();

    // Stops the test on a null row before the next line dereferences it.
    ASSERT_TRUE(t.GetData<Table_Guild_raid_info>(502));
    EXPECT_EQ(t.GetData<Table_Guild_raid_info>(502)->stage_id, 2);
    EXPECT_FALSE(t.GetData<Table_Guild_raid_info>(2)); // column 0 is not the key

    ASSERT_TRUE(t.GetData<Table_Stage_enemy_placement>(2));
    EXPECT_EQ(t.GetData<Table_Stage_enemy_placement>(2)->enemy_id, 1002); // whatever its stage
    EXPECT_EQ(t.GetData<Table_Stage_enemy_placement>(0)->enemy_id, 1001);
    // 100 stands in column 0 of two rows, but that is not the key column.
    EXPECT_FALSE(t.GetData<Table_Stage_enemy_placement>(100));

    ASSERT_TRUE(t.GetData<Table_Stage_reward>(7));
    EXPECT_EQ(t.GetData<Table_Stage_reward>(7)->name_description, "first of group 7");
    EXPECT_EQ(t.GetData<Table_Stage_reward>(8)->name_description, "other");

    // Without a key column every row has DataID 0.
    EXPECT_EQ(t.GetData<Table_Attack_power>(0)->attribution_value, 100);
    // The second row begins with 1, yet that cell is no DataID in a table without a key column.
    EXPECT_FALSE(t.GetData<Table_Attack_power>(1));
    EXPECT_TRUE(Errors().empty()); // a missing id in a loaded table is silent
}

TEST_F(TableManagerTest, LookupsOnAnAbsentTableLogTheirLine)
{
    WriteStored("World", "");            // an empty file
    WriteBuiltIn("Help_navigation", ""); // a text that deciphers to nothing
    WriteBuiltIn("Tavrin_lv_exp", "\n"); // a table of no rows is still loaded
    LoadBuiltIn();
    EXPECT_EQ(Errors(), std::vector<std::string>{"Table_Tavrin_lv_exp[0] / /empty line"});

    _log.Clear();
    EXPECT_FALSE(Tables().GetData<Table_Stage>(5));
    EXPECT_TRUE(Tables().GetDataList<Table_World>().empty());
    EXPECT_FALSE(Tables().GetData<Table_Help_navigation>(-3));
    EXPECT_TRUE(Tables().GetDataList<Table_Tavrin_lv_exp>().empty());
    EXPECT_FALSE(Tables().GetData<Table_Tavrin_lv_exp>(1));
    // Five lookups give three lines: the two on the loaded but empty table stay silent.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"GetData:Table_Stage ID:5", "GetDataList:Table_World",
                                                  "GetData:Table_Help_navigation ID:-3"}));
}

TEST_F(TableManagerTest, AnUndecipherableTableDoesNotStopTheOthers)
{
    // Account_exp loads first, World last.
    WriteStored("Account_exp", "this is not Base64!");
    // Properly enciphered, but with the wrong key: a different kind of damage from the text above
    // that is not Base64, with the same error line expected.
    WriteStored("Attack_power", *Encrypt::AESEncrypt256("0,100", _otherKey));
    WriteBuiltIn("World", "1,img,world_1,100,1,1,3600,1,1,1,1,1,1,10,1,2,5,1,3,1,0,0,0,bg,limit,limit2");
    LoadBuiltIn();
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Table_Account_exp: the built-in table file could not be deciphered",
                            "Table_Attack_power: the built-in table file could not be deciphered"}));
    // World is last in the loading order, so finding its row shows that loading ran on past both
    // failures.
    ASSERT_TRUE(Tables().GetData<Table_World>(1));
    EXPECT_EQ(Tables().GetData<Table_World>(1)->reserch_limit_string, "limit2");
}

TEST_F(TableManagerTest, TheDownloadedSetReplacesTablesAndKeepsBuiltInOnesItLacks)
{
    WriteBuiltIn("Tavrin_lv_exp", "1,100,10");
    WriteBuiltIn("Attack_power", "0,100");
    WriteBuiltIn("Help_navigation", "1,11\n2,12");
    LoadBuiltIn();

    // One entry for each outcome: a good table replaces the built-in one, a damaged one falls back
    // with an error, an empty one falls back silently, and one without a built-in file is simply
    // added.
    ResourceLoad::SetDataBundle(
        std::make_shared<MemoryBundle>(std::map<std::string, std::string, std::less<>>{
            {"Tavrin_lv_exp", Encipher("1,150,15\n2,250,25\n")},
            {"Attack_power", "garbage"},
            {"Help_navigation", ""},
            {"Stage_tower", Encipher("1,1001,tower_1,tower_img,UI/Tower,9001")},
        }));
    _log.Clear();
    Tables().Init_TableFile();

    EXPECT_EQ(LevelRows(), (Levels{{1, 150, 15}, {2, 250, 25}}));
    // The value 100 comes from the built-in file, since the downloaded entry could not be
    // deciphered.
    EXPECT_EQ(Tables().GetData<Table_Attack_power>(0)->attribution_value, 100);
    EXPECT_EQ(Tables().GetData<Table_Help_navigation>(2)->help_id, 12);
    EXPECT_EQ(Tables().GetDataList<Table_Stage_tower>().size(), 1u);
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Table_Attack_power: the downloaded table file could not be deciphered"});
}

TEST_F(TableManagerTest, ListsAndRowsAreTheCallersAndOutliveAReload)
{
    WriteBuiltIn("Tavrin_lv_exp", "1,100,10\n2,200,20");
    LoadBuiltIn();

    auto kept = Tables().GetDataList<Table_Tavrin_lv_exp>();
    auto cleared = Tables().GetDataList<Table_Tavrin_lv_exp>();
    auto copy = cleared.ToVector();
    // Clearing the list or the vector made from it empties only the caller's own object; the
    // manager must still hand out both rows afterwards.
    cleared.clear();
    copy.clear();
    EXPECT_EQ(Tables().GetDataList<Table_Tavrin_lv_exp>().size(), 2u);
    std::shared_ptr<const Table_Tavrin_lv_exp> row = Tables().GetData<Table_Tavrin_lv_exp>(2);

    // The same key with other values, so that a lookup of 2 tells whether it was answered from the
    // old table or the new one.
    WriteBuiltIn("Tavrin_lv_exp", "2,999,99");
    Tables().Init(false); // already loaded: nothing happens
    EXPECT_EQ(Tables().GetData<Table_Tavrin_lv_exp>(2)->account_exp_maximum, 200);
    Tables().Init(true);

    EXPECT_EQ(Tables().GetData<Table_Tavrin_lv_exp>(2)->account_exp_maximum, 999);
    // `row` and `kept` share ownership of the old rows, so the reload cannot free or change them.
    EXPECT_EQ(row->account_exp_maximum, 200);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1]->account_exp_maximum, 200);
    // Compares pointers, not contents: the list and the lookup hand out the same row object.
    EXPECT_EQ(kept[1], row);
}

TEST_F(TableManagerTest, EveryTableIsRegisteredOnceInLoadingOrder)
{
    const auto infos = Tables().GetTableInfoList();
    // Adding or removing a row type changes this count, and the column total at the end of the
    // test with it.
    ASSERT_EQ(infos.size(), 109u);
    EXPECT_EQ(infos.front().fileName, "Account_exp");
    EXPECT_EQ(infos.back().fileName, "World");
    size_t columns = 0;
    std::set<std::string> names;
    for (const auto& info : infos)
    {
        EXPECT_EQ(info.typeName, "Table_" + info.fileName);
        EXPECT_GE(info.columnCount, 2u) << info.fileName;
        names.insert(info.fileName);
        columns += info.columnCount;
    }
    // The set drops repeated names, so equal sizes mean that no file name is registered twice.
    EXPECT_EQ(names.size(), infos.size());
    // The sum over all tables, so a column added to or removed from a single row type shows up
    // here.
    EXPECT_EQ(columns, 1129u);
}

} // namespace
