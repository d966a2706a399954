// The content's background list: every map of the stages, story battles and maze floors has a
// far and a near row, and every piece it names is a built-in template that can join a row.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "battle/view/BattleViewInstaller.h"
#include "battle/view/background/BattleBackgroundTemplates.h"
#include "battle/view/background/BattleStageBackgroundLayer.h"
#include "buildpaths/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_BackgroundResource.h"
#include "net/RecordJson.h"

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

/// Field `index` of every line of a content table source, split again at `split` when set.
std::set<std::string> Column(const char* table, size_t index, char split = '\0')
{
    std::set<std::string> values;
    std::istringstream lines(Read(Content / "tables" / table));
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        if (index >= fields.size() || fields[index].empty())
            continue;
        std::stringstream parts(fields[index]);
        for (std::string part; std::getline(parts, part, split != '\0' ? split : '\n');)
            if (!part.empty())
                values.insert(part);
    }
    return values;
}

class BackgroundContentTest : public engine::testing::EngineTest
{
};

// A row lays its pictures side by side, so they share one tint: a second tint would show as a
// hard colour step where two of them meet.
TEST_F(BackgroundContentTest, EveryMapHasBothRowsOfBuiltInPiecesOfOneTint)
{
    const auto list = Network::ReadRecordText<Data_BackgroundResource>(
        Read(Content / "bundles" / "data" / "BackgroundList.json"), "BackgroundList");
    ASSERT_TRUE(list);
    BattleBackgroundTemplates::Register();

    std::set<std::string> maps = Column("Stage.csv", 18);
    maps.merge(Column("Stage_story.csv", 2));
    maps.merge(Column("Stage_maze.csv", 9, '#'));
    // The battle test harness's default background and the one its test files name.
    maps.insert("Map_Forest");
    maps.insert("Map_Snowfield");
    ASSERT_GE(maps.size(), 10u);
    for (const std::string& map : maps)
        for (const char* layer : {BattleViewInstaller::BackLayerName, BattleViewInstaller::FrontLayerName})
        {
            const auto entry = std::find_if(list->ResourceList.begin(), list->ResourceList.end(), [&](const auto& e) {
                return e.StageName == map && e.LayerName == layer;
            });
            ASSERT_NE(entry, list->ResourceList.end()) << map << " " << layer;
            EXPECT_FALSE(entry->ResourceList.empty()) << map << " " << layer;
            std::optional<engine::Color> tint;
            for (const std::string& piece : entry->ResourceList)
            {
                engine::GameObject* object = engine::Templates::Instantiate("Backgrounds/" + piece);
                ASSERT_NE(object, nullptr) << piece;
                const auto* row = object->GetComponent<BattleStageBackgroundLayer>();
                ASSERT_NE(row, nullptr) << piece;
                EXPECT_GT(row->Width, 0.0f) << piece;
                const auto* picture = object->FindInChildren(piece);
                ASSERT_NE(picture, nullptr) << piece;
                const engine::Color colour = picture->GetComponent<engine::SpriteRenderer>()->GetColor();
                if (!tint)
                    tint = colour;
                EXPECT_TRUE(colour.r == tint->r && colour.g == tint->g && colour.b == tint->b)
                    << map << " " << layer << " " << piece;
            }
        }
}

} // namespace
