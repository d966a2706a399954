/*
 * Checks how the battle test data is loaded, filled with defaults, written back and looked up, and
 * how Test_Manager turns its shortcuts into handler calls. The fixture gives every test a data
 * folder without a save file and with the tables loaded; a test then copies in a sample with Use
 * and calls Load on the data or on the manager. The save path, the resource root and the manager
 * belong to the process, so the fixture's destructor puts them back for the next test. The key
 * name test needs none of this and stands outside the fixture.
 */
#include "game/Tool_GameTestSaveData.h"

#ifdef GC_DEV_TOOLS

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "buildpaths/BuildPaths.h"
#include "core/Test_Manager.h"
#include "game/testing/ContentPackKeys.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "net/RecordJson.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"

namespace
{

namespace fs = std::filesystem;
using Data = Tool_GameTestSaveData;
using Key = engine::Key;
using Func = Data::ShortcutsInfo::FuncType;
using Play = Data::PlayOptionInfo::Play;

fs::path Fixtures() { return fs::path(GC_SOURCE_DIR) / "src/devtools/testdata/battle-test"; }

// Every test of the process shares one data folder: the file's path is formed once.
class TestSaveDataTest : public engine::testing::EngineTest
{
protected:
    TestSaveDataTest()
    {
        // The process id keeps test processes that run at the same time out of each other's files.
        static const fs::path folder = fs::temp_directory_path() / ("gc-test-data-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The data folder has to be set before the first FileSavePath call, because that call
        // fixes the path for the rest of the process. The check below fails if the path was
        // already formed from another folder.
        engine::Application::SetPersistentDataPath(folder);
        EXPECT_EQ(Data::FileSavePath(), folder / "tool_data_v2.txt");
        Data::DeleteSaveFile();
        EXPECT_TRUE(game_testing::UseContentPackKeys(GC_SOURCE_DIR));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        // Load takes its formation defaults from the formation rows, so the tables must be there
        // before a test calls it.
        Table_Manager::Instance().Init(true);
    }
    ~TestSaveDataTest() override
    {
        Data::DeleteSaveFile();
        engine::Resources::SetRoot({});
        // The manager is a single instance: a test mode or key list left behind by the shortcut
        // test would still be active in the next test.
        Test_Manager& test = Test_Manager::Instance();
        test.TestMode = false;
        test.TestData = {};
    }
    // copy_file throws when the target exists, so a test that uses several samples has to delete
    // the save file between them.
    static void Use(const std::string& fixture) { fs::copy_file(Fixtures() / fixture, Data::FileSavePath()); }
};

// Checks the shortcuts every frame, as a test scene does: keys are down only during a frame.
class ShortcutPoller : public engine::Component
{
public:
    void Update() override { Test_Manager::Instance().CheckShortcuts(); }
};

// A failed ASSERT leaves only this helper, and the calling test goes on with its next check.
void ExpectDefaultHeroineTeams(const std::vector<Data::ValkyrieTeamInfo>& teams)
{
    ASSERT_EQ(teams.size(), 3u);
    for (const auto& team : teams)
    {
        EXPECT_EQ(team.FormationID, 1);
        EXPECT_EQ(team.FormationLevel, 1);
        ASSERT_EQ(team.TestCharacters.size(), 4u);
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(team.TestCharacters[static_cast<size_t>(i)].ID, i + 1);
    }
}

// The slot equals the position in the list: E, at index 2, must be Death with the arguments group
// 2, slot 2, turn 1.
void ExpectDefaultShortcuts(const std::vector<Data::ShortcutsInfo::Info>& shortcuts)
{
    ASSERT_EQ(shortcuts.size(), 4u);
    const Key keys[] = {Key::Q, Key::W, Key::E, Key::R};
    for (int32_t i = 0; i < 4; ++i)
    {
        const auto& s = shortcuts[static_cast<size_t>(i)];
        EXPECT_EQ(s.KeyCode, keys[i]);
        EXPECT_EQ(s.FuncType, Func::Death);
        EXPECT_EQ(s.GroupID, 2);
        EXPECT_EQ(s.Slot, i);
        EXPECT_EQ(s.Turn, 1);
    }
}

TEST_F(TestSaveDataTest, WithoutAUsableFileEverythingTakesItsDefaults)
{
    const auto formations = Table_Manager::Instance().GetDataList<Table_Formation_Info>();
    // With no formation rows the size comparison below would hold for an empty list and prove
    // nothing.
    ASSERT_FALSE(formations.empty());
    for (const char* fixture : {"", "malformed.txt", "unknown-name.txt", "wrong-shape.txt"})
    {
        SCOPED_TRACE(fixture);
        // Removes the sample of the previous round, which Use could not overwrite. For an empty
        // fixture name nothing is copied, so Load meets a missing file.
        Data::DeleteSaveFile();
        if (*fixture != '\0')
            Use(fixture);
        // Cleared in each round, so that the count of one warning belongs to this load alone.
        log.Clear();
        Data data;
        data.Load();
        EXPECT_EQ(log.Count("Load:", engine::LogType::Warning), 1u);
        ExpectDefaultHeroineTeams(data.AllyTeamList);
        ExpectDefaultHeroineTeams(data.EnemyTeamList);
        ASSERT_EQ(data.MonsterTeamList.size(), 3u);
        for (const auto& team : data.MonsterTeamList)
        {
            ASSERT_EQ(team.TestCharacterInfo.size(), 1u);
            EXPECT_EQ(team.TestCharacterInfo[0].ID, 10000);
            EXPECT_EQ(team.TestCharacterInfo[0].PosX, 3);
            EXPECT_EQ(team.TestCharacterInfo[0].PosY, 3);
        }
        ASSERT_EQ(data.TestFormationInfo.size(), formations.size());
        for (size_t i = 0; i < formations.size(); ++i)
        {
            // The default entries follow the order of the table rows, not just their number.
            EXPECT_EQ(data.TestFormationInfo[i].ID, formations[i]->id);
            EXPECT_EQ(data.TestFormationInfo[i].Level, 1);
        }
        EXPECT_EQ(data.Option.PlayType, Play::SkillTest);
        EXPECT_EQ(data.MapName, Name_IngameBackground::Map_Forest);
        ExpectDefaultShortcuts(data.Shortcuts.ShortcutsInfoList);
    }
}

// Defaults replace a list only when it is empty and never top up a short one: the single ally team
// with its two heroines stays as it is, while the enemy list gets three full teams.
TEST_F(TestSaveDataTest, AFileKeepsItsTeamsAndAListWithoutShortcutsTakesTheDefaults)
{
    Use("no-shortcuts.txt");
    Data data;
    data.Load();
    EXPECT_EQ(log.Count("Load:"), 0u);
    ASSERT_EQ(data.AllyTeamList.size(), 1u);
    EXPECT_EQ(data.AllyTeamList[0].FormationID, 3);
    ASSERT_EQ(data.AllyTeamList[0].TestCharacters.size(), 2u);
    EXPECT_EQ(data.AllyTeamList[0].TestCharacters[1].ID, 12);
    EXPECT_EQ(data.AllyTeamList[0].TestCharacters[1].Level, 40);
    // Members written as null keep their defaults.
    EXPECT_EQ(data.AllyTeamList[0].LeaderSlotIndex, 0);
    EXPECT_EQ(data.Option.StageID, 1);
    ExpectDefaultHeroineTeams(data.EnemyTeamList);
    ExpectDefaultShortcuts(data.Shortcuts.ShortcutsInfoList);

    // A second load of the same file gives the same result.
    const std::string first = Network::WriteRecordText(data);
    // Load empties the lists before it reads, so a repeat must not append: the ally list stays at
    // one team instead of growing to two. Comparing the written text covers the whole record.
    data.Load();
    EXPECT_EQ(Network::WriteRecordText(data), first);
}

TEST_F(TestSaveDataTest, ValueNamesLoadAndAreWrittenBackByName)
{
    Use("pvp-snowfield.txt");
    Data data;
    data.Load();
    EXPECT_EQ(data.Option.PlayType, Play::PvPTest);
    EXPECT_EQ(data.MapName, Name_IngameBackground::Map_Snowfield);
    data.Save();
    std::ifstream in(Data::FileSavePath());
    // The ordered variant keeps the members as they stand in the file. The plain json type sorts
    // them by name, which would make the order check below meaningless.
    const nlohmann::ordered_json written = nlohmann::ordered_json::parse(in);
    EXPECT_EQ(written["MapName"], "Map_Snowfield");
    EXPECT_EQ(written["Option"]["PlayType"], "PvPTest");
    EXPECT_EQ(written["Option"]["Language"], "KO");
    EXPECT_EQ(written["Shortcuts"]["ShortcutsInfoList"][0]["KeyCode"], "Q");
    EXPECT_EQ(written["Shortcuts"]["ShortcutsInfoList"][0]["FuncType"], "Death");
    // Members in declaration order.
    std::vector<std::string> names;
    for (const auto& [name, value] : written.items())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"MapName", "AIFile1", "AIFile2", "AIFile3", "CurrentAllyTeamIndex",
                                               "CurrentEnemyTeamIndex", "CurrentMonsterTeamIndex", "AllyTeamList",
                                               "EnemyTeamList", "MonsterTeamList", "TestFormationInfo", "Option",
                                               "Shortcuts"}));
}

TEST_F(TestSaveDataTest, MonsterTeamLookups)
{
    Data data;
    data.Load();
    // The list size is the first index past the end. Unlike the heroine team getters, which throw
    // through at(), this lookup answers a bad index with null.
    EXPECT_EQ(data.GetMonsterTeamInfo(static_cast<int32_t>(data.MonsterTeamList.size())), nullptr);
    EXPECT_EQ(data.GetMonsterTeamInfo(-1), nullptr);
    // Emptied after Load, which would otherwise have given the team its default monster. The
    // lookup must then add monster 1 at (2, 3), which cannot be mistaken for the default 10000 at
    // (3, 3).
    data.MonsterTeamList[1].TestCharacterInfo.clear();
    const Data::MonsterTeamInfo* team = data.GetMonsterTeamInfo(1);
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->TestCharacterInfo.size(), 1u);
    EXPECT_EQ(team->TestCharacterInfo[0].ID, 1);
    EXPECT_EQ(team->TestCharacterInfo[0].Level, 1);
    EXPECT_EQ(team->TestCharacterInfo[0].PosX, 2);
    EXPECT_EQ(team->TestCharacterInfo[0].PosY, 3);
}

TEST_F(TestSaveDataTest, ShortcutsRunOnlyInTestModeAndOnePerFrameInListOrder)
{
    Test_Manager& test = Test_Manager::Instance();
    std::vector<std::string> calls;
    // Builds a handler that records its name and arguments, so group 8, slot 1, turn 2 on "heal"
    // becomes "heal 8/1/2".
    const auto handler = [&calls](const char* name) {
        return [&calls, name](int32_t group, int32_t slot, int32_t turn) {
            calls.push_back(std::string(name) + " " + std::to_string(group) + "/" + std::to_string(slot) + "/" +
                            std::to_string(turn));
        };
    };
    engine::GameObject::Create("Poller")->AddComponent<ShortcutPoller>();
    // Off: nothing registers, nothing fires.
    test.AddShortcutsFunc(Func::Death, handler("death"));
    engine::Input::PushKeyDown(Key::Q);
    RunFrames(1);
    EXPECT_TRUE(calls.empty());

    Use("shortcuts.txt");
    test.Load();
    EXPECT_TRUE(test.TestMode);
    // The key that repeats keeps its first entry.
    ASSERT_EQ(test.KeyTable().size(), 3u);
    EXPECT_EQ(test.KeyTable()[0].KeyCode, Key::E);
    EXPECT_EQ(test.KeyTable()[0].FuncType, Func::Heal);
    // Q is still down from the first part, so it is released for a frame to make the next push a
    // new press.
    engine::Input::PushKeyUp(Key::Q);
    RunFrames(1);
    engine::Input::PushKeyDown(Key::Q);
    RunFrames(1); // the handler registered while the test mode was off is not there
    EXPECT_TRUE(calls.empty());
    test.AddShortcutsFunc(Func::Death, handler("death"));
    test.AddShortcutsFunc(Func::Heal, handler("heal"));

    engine::Input::PushKeyUp(Key::Q);
    RunFrames(1);
    // Q (listed second) and E (listed first) in one frame: E's alone.
    engine::Input::PushKeyDown(Key::Q);
    // E is pushed after Q and still wins, so the order of the list decides and not the order of
    // the presses.
    engine::Input::PushKeyDown(Key::E);
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"heal 8/1/2"}));
    // A key of a function without a handler does nothing.
    engine::Input::PushKeyUp(Key::Q);
    engine::Input::PushKeyUp(Key::E);
    engine::Input::PushKeyDown(Key::W);
    RunFrames(1);
    EXPECT_EQ(calls.size(), 1u);
    engine::Input::PushKeyUp(Key::W);
    RunFrames(1);
    // Q alone now runs its handler, which shows that only E's earlier place in the list held it
    // back before.
    engine::Input::PushKeyDown(Key::Q);
    RunFrames(1);
    EXPECT_EQ(calls.back(), "death 2/0/1");
}

TEST(KeyNames, EveryKeyHasANameThatReadsBack)
{
    for (int32_t i = 0; i < static_cast<int32_t>(Key::Count); ++i)
    {
        const auto key = static_cast<Key>(i);
        ASSERT_FALSE(engine::KeyName(key).empty()) << i;
        // Reading back also proves the names distinct: if two keys shared a name, one of them
        // would come back as the other.
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key);
    }
    EXPECT_EQ(engine::KeyName(Key::Q), "Q");
    EXPECT_EQ(engine::KeyName(Key::None), "None");
    EXPECT_EQ(engine::KeyName(Key::Alpha1), "Alpha1");
    // The lookup is case-sensitive, and an unknown name gives no value rather than Key::None,
    // which has a name of its own.
    EXPECT_EQ(engine::KeyFromName("q"), std::nullopt);
}

} // namespace

#endif
