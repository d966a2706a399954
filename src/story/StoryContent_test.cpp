// The content's story as the built data bundle holds it: every episode's scenarios and the
// first tutorial story are there and read without a single error line, every line they
// name exists in the four languages, every character shown has a position, and the
// scenarios use every step kind between them.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "engine/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "story/StoryManager.h"
#include "story/StoryStage.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Story_low.h"
#include "ui/testing/GameLogRecorder.h"

namespace
{

// Runs against the built bundle and the real settings and tables instead of small fixtures, so a
// failure here can come from a content change with no code change at all.
class StoryContentTest : public engine::testing::EngineTest
{
protected:
    void SetUp() override
    {
        // When client.json can't be opened the text stays empty, and the parse below throws, which
        // fails the test before anything is loaded.
        std::ifstream in(std::filesystem::path(GC_SOURCE_DIR) / "config" / "client.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto settings = nlohmann::json::parse(text.str());
        ASSERT_TRUE(Encrypt::Configure(settings.at("content_key").get<std::string>(),
                                       settings.at("log_key").get<std::string>()));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        Table_Manager::Instance().Init(true);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        // The store lives as long as the process and Init reads only once, so records left by an
        // earlier test would keep this bundle from being read.
        StoryManager::ResetForTest();
    }
    void TearDown() override
    {
        StoryManager::ResetForTest();
        AssetBundleManager::Instance().Reset();
        ResourceLoad::SetDataFolder({});
        EngineTest::TearDown();
    }
};

TEST_F(StoryContentTest, TheStoryIsWholeAndWellFormed)
{
    // Created before Init so that the error lines of the load itself are counted.
    ui_testing::GameLogRecorder log;
    StoryManager& store = StoryManager::Instance();
    store.Init();
    EXPECT_EQ(log.Count("StoryManager: "), 0u);

    // The tutorial scenario is put in by hand because the loop below takes names from the episode
    // table alone. An episode names up to two scenarios, an empty name means none, and the set
    // merges repeats.
    std::set<std::string> names = {"story_tutorial_1"};
    for (const auto& episode : Table_Manager::Instance().GetDataList<Table_Story_low>())
        for (const std::string& name : {episode->story_file_name, episode->story_file_name_2})
            if (!name.empty())
                names.insert(name);
    std::set<ProductionTag> kinds;
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const auto scenario = store.GetScenario(name);
        // Stops the test at the first scenario that is missing, since the loop below dereferences
        // it.
        ASSERT_NE(scenario, nullptr);
        for (const Conversation_Sequence& row : scenario->ListSequence)
        {
            kinds.insert(row.ProdTag);
            // A Text row may leave its script key empty; only a key that is given has to lead to a
            // line.
            if (row.ProdTag == ProductionTag::Text && !row.ScriptKey.empty())
            {
                const auto line = store.GetScriptText(row.ScriptKey);
                ASSERT_NE(line, nullptr) << row.ScriptKey;
                // Only the spoken text must be filled in every language; an empty speaker name
                // passes.
                for (const std::string& talk : line->ListTalk)
                    EXPECT_FALSE(talk.empty()) << row.ScriptKey;
            }
            const bool character = row.TargetObjectTag == TargetTag::Left || row.TargetObjectTag == TargetTag::Right ||
                                   row.TargetObjectTag == TargetTag::Center;
            // A Move row is exempt, so its resource key need not lead to a position.
            if (character && row.ProdTag != ProductionTag::Move)
                EXPECT_NE(store.GetStory_Position(story_stage::CharacterKey(row.ResourceKey)), nullptr)
                    << row.ResourceKey;
        }
    }
    // The list is written out by hand: a step kind added to the enum is not required here until it
    // is added to it.
    for (ProductionTag kind : {ProductionTag::Color, ProductionTag::Fade, ProductionTag::Move, ProductionTag::Shake,
                               ProductionTag::Text, ProductionTag::BGM, ProductionTag::SoundEffect,
                               ProductionTag::ScreenOut, ProductionTag::ScreenIn, ProductionTag::Delay})
        EXPECT_TRUE(kinds.count(kind)) << EnumToString(kind);
}

} // namespace
