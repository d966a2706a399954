// Proves the project's content pack well formed: every table file the build enciphered
// loads without an error line, its rows match the source file, and the tables that refer
// to each other agree.

#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "engine/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_reward.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace
{

const std::filesystem::path SourceDir = GC_SOURCE_DIR;

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bundle a figure's name leads to, as the resource lookup derives it: after "sd_ally_"
// the text up to its first "_"; otherwise the name without "sd_enemy_", cut before its last
// "_" for a sub-figure.
std::string FigureBundle(std::string name, bool sub)
{
    for (const std::string prefix : {"sd_ally_", "sd_enemy_"})
    {
        const size_t at = name.find(prefix);
        if (at == std::string::npos)
            continue;
        name.erase(at, prefix.size());
        if (prefix == "sd_ally_")
            return name.substr(0, name.find('_'));
        break;
    }
    return sub ? name.substr(0, name.rfind('_')) : name;
}

// Whether the content has a figure: its skeleton data in the bundle its name leads to.
bool HasFigure(const std::string& bundle, const std::string& name)
{
    return std::filesystem::is_regular_file(SourceDir / "content" / "resources" / "Characters" / bundle /
                                            (name + "_SkeletonData.json"));
}

class ContentPackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto settings = nlohmann::json::parse(ReadFile(SourceDir / "config" / "client.json"));
        ASSERT_TRUE(Encrypt::Configure(settings.at("content_key").get<std::string>(),
                                       settings.at("log_key").get<std::string>()));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        Table_Manager& tables = Table_Manager::Instance();
        _log.Clear();
        tables.Init(true);
    }

    void TearDown() override { engine::Resources::SetRoot({}); }

    engine::testing::LogRecorder _log;
};

TEST_F(ContentPackTest, EveryTableLoadsAndMatchesItsSource)
{
    for (const auto& line : _log.Lines())
        ADD_FAILURE() << "log line while loading the content pack: " << line.message;

    std::set<std::string> registered;
    for (const Table_Manager::TableInfo& info : Table_Manager::Instance().GetTableInfoList())
    {
        registered.insert(info.fileName);
        ASSERT_TRUE(info.loaded) << info.fileName;
        EXPECT_GE(info.rowCount, 2u) << info.fileName;

        const std::string source = ReadFile(SourceDir / "content" / "tables" / (info.fileName + ".csv"));
        size_t lines = 0;
        size_t start = 0;
        while (start < source.size())
        {
            size_t end = source.find('\n', start);
            if (end == std::string::npos)
                end = source.size();
            const std::string_view line(source.data() + start, end - start);
            ++lines;
            EXPECT_EQ(static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1, info.columnCount)
                << info.fileName << " line " << lines;
            start = end + 1;
        }
        EXPECT_EQ(info.rowCount, lines) << info.fileName;
    }

    for (const auto& entry : std::filesystem::directory_iterator(SourceDir / "content" / "tables"))
        EXPECT_TRUE(registered.count(entry.path().stem().string())) << "no table reads " << entry.path();
}

TEST_F(ContentPackTest, HeroinesAndStagesReferToRowsThatExist)
{
    const Table_Manager& tables = Table_Manager::Instance();
    const auto stats = tables.GetDataList<Table_Character_stat>();
    for (const auto& heroine : tables.GetDataList<Table_Character>())
    {
        for (int32_t skill : {heroine->skill_id, heroine->skill2_id, heroine->special_skill_id,
                              heroine->passive_id, heroine->leader_skill_id})
            EXPECT_TRUE(tables.GetData<Table_Skill_info>(skill)) << heroine->id << " skill " << skill;
        EXPECT_TRUE(tables.GetData<Table_Equipment>(heroine->item1_eqip)) << heroine->id;
        EXPECT_TRUE(tables.GetData<Table_Equipment>(heroine->item2_eqip)) << heroine->id;
        // A stat row for her base grade and every grade transcendence can reach.
        for (int32_t grade = heroine->grade; grade <= 5; ++grade)
            EXPECT_TRUE(std::any_of(stats.begin(), stats.end(),
                                    [&](const auto& s)
                                    { return s->id == heroine->stat_id && s->grade == grade; }))
                << heroine->id << " grade " << grade;
    }

    const auto placements = tables.GetDataList<Table_Stage_enemy_placement>();
    for (const auto& stage : tables.GetDataList<Table_Stage>())
    {
        EXPECT_TRUE(std::any_of(placements.begin(), placements.end(),
                                [&](const auto& p) { return p->stage_id == stage->stage_enemy_data; }))
            << "stage " << stage->id;
        for (int32_t group : {stage->reward_table_id, stage->first_reward_table_id})
            EXPECT_TRUE(group == 0 || tables.GetData<Table_Stage_reward>(group)) << "stage " << stage->id;
    }
    for (const auto& p : placements)
        EXPECT_TRUE(tables.GetData<Table_Enemy>(p->enemy_id)) << "placement " << p->stage_id;
}

// The daily dungeon locks a floor while the stage before it (id − 1) is uncleared: each
// dungeon's floors are consecutive ids whose first has no stage before it, so a new player's
// first floor of every dungeon is open.
TEST_F(ContentPackTest, EachDailyDungeonsFloorsFollowOneAnotherFromAnOpenFirst)
{
    const Table_Manager& tables = Table_Manager::Instance();
    constexpr int32_t Astron = 6;
    for (int32_t tab = 1; tab <= 3; ++tab)
    {
        std::vector<int32_t> floors;
        for (const auto& stage : tables.GetDataList<Table_Stage>())
            if (stage->stage_type == Astron && stage->id > tab * 10000 + 10000 && stage->id <= tab * 10000 + 20000)
                floors.push_back(stage->id);
        ASSERT_FALSE(floors.empty()) << "dungeon " << tab;
        EXPECT_EQ(floors.front(), tab * 10000 + 10001) << "dungeon " << tab;
        EXPECT_FALSE(tables.GetData<Table_Stage>(floors.front() - 1)) << "dungeon " << tab << "'s first floor is locked";
        for (size_t i = 1; i < floors.size(); ++i)
            EXPECT_EQ(floors[i], floors[i - 1] + 1) << "dungeon " << tab << " floor " << i;
    }
}

// The equipment model reads increase_percent in hundredths of a percent (2550 is 25.5 %): every
// enhancement step must raise a piece's stats by at least a whole percent more than the step
// before, or the gold it costs buys next to nothing.
TEST_F(ContentPackTest, EveryEnhancementStepRaisesTheStatsByAtLeastOnePercent)
{
    int32_t previous = -1;
    int32_t level = -1;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Enhancement>())
    {
        if (level >= 0)
            EXPECT_GE(row->increase_percent - previous, 100) << "level " << row->enhancement_level;
        previous = row->increase_percent;
        level = row->enhancement_level;
    }
    EXPECT_GE(previous, 100 * level) << "the last level";
}

// Image keys name a character's bundle, and the lookup cuts names at "_" to find it (the
// figures, voices and skill pictures of a heroine), so a key must not contain one.
TEST_F(ContentPackTest, EveryCharacterFigureLiesInItsOwnBundle)
{
    const Table_Manager& tables = Table_Manager::Instance();
    auto checkFigures = [](const std::string& what, const std::string& key, const std::string& figure,
                           const std::string& sub1, const std::string& sub2) {
        EXPECT_FALSE(key.empty()) << what;
        EXPECT_EQ(key.find('_'), std::string::npos) << what << " image key " << key;
        EXPECT_EQ(FigureBundle(figure, false), key) << what;
        EXPECT_TRUE(HasFigure(key, figure)) << what << " " << figure;
        for (const std::string& sub : {sub1, sub2})
        {
            if (sub.empty())
                continue;
            EXPECT_EQ(FigureBundle(figure + "_" + sub, true), key) << what << " sub-figure " << sub;
            EXPECT_TRUE(HasFigure(key, figure + "_" + sub)) << what << " sub-figure " << sub;
        }
    };
    for (const auto& heroine : tables.GetDataList<Table_Character>())
    {
        const std::string what = "heroine " + std::to_string(heroine->id);
        checkFigures(what, heroine->image_key, "sd_ally_" + heroine->image_key + "_normal", heroine->else_sd_key,
                     heroine->else_sd_key_2);
        EXPECT_TRUE(HasFigure(heroine->image_key, "illustration_move_ally_" + heroine->image_key + "_normal")) << what;
    }
    for (const auto& monster : tables.GetDataList<Table_Enemy>())
    {
        // A heroine fought as a monster (type 1) wears her own figure.
        const std::string figure = monster->monster_type == 1 ? "sd_ally_" + monster->image_key + "_normal"
                                                              : "sd_enemy_" + monster->image_key;
        checkFigures("monster " + std::to_string(monster->id), monster->image_key, figure, monster->else_sd_key,
                     monster->else_sd_key_2);
    }

    // A skin is a skin of the heroine's figure and an animated illustration of its own.
    for (const auto& skin : tables.GetDataList<Table_Character_skin>())
    {
        const std::string what = "skin " + std::to_string(skin->id);
        const auto heroine = tables.GetData<Table_Character>(skin->charactor_id);
        ASSERT_TRUE(heroine) << what;
        const std::string& key = heroine->image_key;
        EXPECT_EQ(skin->image_key.find('_'), std::string::npos) << what << " image key " << skin->image_key;
        EXPECT_TRUE(HasFigure(key, "illustration_move_ally_" + key + "_" + skin->image_key + "_normal")) << what;
        const auto figure = nlohmann::json::parse(ReadFile(SourceDir / "content" / "resources" / "Characters" /
                                                           key / ("sd_ally_" + key + "_normal_SkeletonData.json")),
                                                  nullptr, false);
        ASSERT_TRUE(figure.is_object()) << what;
        const auto& skins = figure.value("skins", nlohmann::json::array());
        EXPECT_TRUE(std::any_of(skins.begin(), skins.end(),
                                [&](const nlohmann::json& s) { return s.value("name", "") == skin->image_key; }))
            << what << ": the figure of " << key << " has no skin " << skin->image_key;
    }
}

} // namespace
