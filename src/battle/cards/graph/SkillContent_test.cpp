// The content pack's skill graphs: every one loads against the registered operations, every
// skill, PvP passive and turn-end name has its graph, and every skill value types as meant.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "battle/cards/CardTestSupport.h"
#include "battle/cards/graph/CharacterSkillValueInfo.h"
#include "engine/graph/GraphLoader.h"

namespace
{

namespace fs = std::filesystem;
const fs::path Content = fs::path(GC_SOURCE_DIR) / "content";

std::string Read(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The rows of a content table source, split at commas.
std::vector<std::vector<std::string>> Rows(const char* table)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : CharacterSkillValueInfo::TableLines(Read(Content / "tables" / table)))
        rows.push_back(CharacterSkillValueInfo::Fields(line));
    return rows;
}

class SkillContentTest : public cards_testing::CardTest
{
};

TEST_F(SkillContentTest, EveryGraphLoadsAndEveryNameHasOne)
{
    std::set<std::string> graphs;
    for (const char* folder : {"5_SkillMacro", "5_SkillMacro/pvp", "9_PatternDirectionMacro", "3_Direction Data"})
        for (const auto& entry : fs::directory_iterator(Content / "graphs" / folder))
        {
            if (!entry.is_regular_file())
                continue;
            const std::string name = std::string(folder) + "/" + entry.path().stem().string();
            const auto parsed = engine::graph::GraphLoader::Parse(name, Read(entry.path()),
                                                                  engine::graph::OperationRegistry::Current());
            EXPECT_TRUE(parsed.asset) << parsed.error;
            graphs.insert(name);
        }
    for (const auto& row : Rows("Skill_info.csv"))
        if (row.size() > 10 && !row[10].empty())
            EXPECT_TRUE(graphs.contains("5_SkillMacro/" + row[10])) << row[0] << " " << row[10];
    for (const auto& row : Rows("Skill_info_pvp.csv"))
        if (row.size() > 1 && !row[1].empty())
            EXPECT_TRUE(graphs.contains("5_SkillMacro/pvp/" + row[1])) << row[1];
    for (const char* name : {"pattern_boss_turn", "pattern_team_turn"})
        EXPECT_TRUE(graphs.contains(std::string("9_PatternDirectionMacro/") + name));
    for (const char* name : {"30001_Direction_Base_Skil_Expl", "30002_Direction_Base_Skil_Expl_ingame"})
        EXPECT_TRUE(graphs.contains(std::string("3_Direction Data/") + name));
}

TEST_F(SkillContentTest, EverySkillValueTypesAsAWholeNumber)
{
    std::set<std::string> macros;
    for (const auto& row : Rows("Skill_info.csv"))
        if (row.size() > 10)
            macros.insert(row[10]);
    for (const auto& row : Rows("Skill_values.csv"))
    {
        ASSERT_EQ(row.size(), 3u);
        const auto typed = CharacterSkillValueInfo::Typed(row[2]);
        ASSERT_TRUE(typed) << row[0] << "," << row[1];
        EXPECT_NE(typed->IfInt(), nullptr) << row[0] << "," << row[1] << "," << row[2];
        // Each key names its own skill: no key is part of another skill's graph name.
        for (const std::string& macro : macros)
            if (macro != row[0])
                EXPECT_EQ(macro.find(row[0]), std::string::npos) << row[0] << " reaches " << macro;
    }
}

} // namespace
