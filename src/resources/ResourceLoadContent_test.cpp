// The content pack's bundles, as the build writes them: every name the lookup derives for
// the content's heroines, monsters, NPCs, skills, items and data is found where it looks.

#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "resources/ResourceLoadAsync.h"

#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "engine/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/EngineFixture.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Skill_info.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace
{

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> NpcKeys()
{
    std::vector<std::string> keys;
    std::ifstream in(fs::path(GC_SOURCE_DIR) / "content" / "bundles" / "npc_keys.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#')
            keys.push_back(line);
    return keys;
}

class ResourceLoadContent : public engine::testing::EngineTest
{
protected:
    void SetUp() override
    {
        const auto settings = nlohmann::json::parse(ReadFile(fs::path(GC_SOURCE_DIR) / "config" / "client.json"));
        ASSERT_TRUE(Encrypt::Configure(settings.at("content_key").get<std::string>(),
                                       settings.at("log_key").get<std::string>()));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        AssetBundleManager::Instance().Reset();
        Table_Manager::Instance().Init(true);
        ASSERT_FALSE(Table_Manager::Instance().GetDataList<Table_Character>().empty())
            << "the content pack is not built in " << GC_RESOURCE_DIR;
        AssetBundleManager::Instance().SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
    }
    void TearDown() override
    {
        AssetBundleManager::Instance().Reset();
        Table_Manager::Instance().Init(true);
        engine::Resources::SetRoot({});
        EngineTest::TearDown();
    }

    // Counts what is missing, naming each.
    template <class T>
    void Expect(const std::shared_ptr<const T>& asset, const std::string& what)
    {
        ++_looked;
        EXPECT_NE(asset, nullptr) << what;
    }
    int _looked = 0;
};

TEST_F(ResourceLoadContent, EveryDerivedNameOfTheContentResolves)
{
    using R = ResourceLoad;
    engine::testing::LogRecorder lines;
    const Table_Manager& tables = Table_Manager::Instance();

    std::map<int32_t, std::vector<int32_t>> skinsOf;
    for (const auto& skin : tables.GetDataList<Table_Character_skin>())
        skinsOf[skin->charactor_id].push_back(skin->id);

    for (const auto& heroine : tables.GetDataList<Table_Character>())
    {
        const std::string& key = heroine->image_key;
        Expect(R::GetValkyriePieceImage(key), key + " piece");
        Expect(R::GetValkyrieTokenImage(key), key + " token");
        Expect(R::GetCharacterEmotionImage(key, "smile"), key + " emotion");
        Expect(R::GetCharacterEmotionImage(key, ""), key + " plain full illustration");
        Expect(R::GetSpineCharacter("sd_ally_" + key + "_normal", false), key + " figure");
        Expect(R::GetCharacterSkeletion("sd_ally_" + key + "_normal", false), key + " figure data");
        std::vector<int32_t> forms = {0};
        forms.insert(forms.end(), skinsOf[heroine->id].begin(), skinsOf[heroine->id].end());
        for (int32_t skin : forms)
        {
            const std::string form = key + " skin " + std::to_string(skin);
            Expect(R::GetCharacterPotraitImage(key, skin), form + " portrait");
            Expect(R::GetCharacterIllustImage(key, skin), form + " illustration");
            Expect(R::GetCharacterFullIllustImage(key, skin), form + " full illustration");
            auto illustration = R::GetCharacterSpineIllustImage(key, skin);
            Expect(illustration, form + " animated illustration");
            if (illustration)
                Expect(AssetBundleManager::Instance().Load<engine::skeleton::SkeletonData>(
                           key, std::string(illustration->Parameter("skeletonData"))),
                       form + " animated illustration data");
        }
    }
    for (const auto& monster : tables.GetDataList<Table_Enemy>())
    {
        const std::string& key = monster->image_key;
        if (R::GetValkyrieImageNumber(key).empty())
        {
            Expect(R::GetCharacterPotraitImage(key, 0), key + " monster portrait");
            Expect(R::GetCharacterIllustImage(key, 0), key + " monster illustration");
        }
        Expect(AssetBundleManager::Instance().Load<Sprite>(key, R::GetMonster_PotraitImageName(key)), key + " portrait");
        if (monster->monster_type != 1)
            Expect(R::GetSpineCharacter("sd_enemy_" + key, false), key + " figure");
    }
    for (const std::string& key : NpcKeys())
    {
        Expect(R::GetCharacterPotraitImage(key, 0), key + " NPC portrait");
        Expect(R::GetHalfPotraitImage(key, "none"), key + " half portrait");
        Expect(R::GetHalfPotraitImage(key, "smile"), key + " half portrait emotion");
        Expect(R::GetNPCCharacterImage(key), key + " NPC picture");
        Expect(R::GetEmotionNPCCharacterImage(key, "smile"), key + " NPC emotion");
        Expect(R::GetCharacterSpineIllustImage(key, 0), key + " NPC animated illustration");
    }
    for (const auto& skill : tables.GetDataList<Table_Skill_info>())
    {
        if (!skill->skill_card_image.empty())
            Expect(R::GetSkillImage(skill->skill_card_image), skill->skill_card_image);
        if (!skill->skill_icon_image.empty())
            Expect(R::GetSkillImage(skill->skill_icon_image), skill->skill_icon_image);
    }
    for (const auto& equipment : tables.GetDataList<Table_Equipment>())
        Expect(R::GetIcon(equipment->equip_image_name), equipment->equip_image_name);
    for (const auto& item : tables.GetDataList<Table_Item>())
        if (!item->item_image_name.empty())
            Expect(R::GetIcon(item->item_image_name), item->item_image_name);
    for (int i = 1; i <= 8; ++i)
        Expect(R::GetUIResourceImage("Profile_" + std::to_string(i) + "_En"), "profile picture " + std::to_string(i));

    // The data bundle: every table file, the text tables and the other texts.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(GC_RESOURCE_DIR) / "Data" / "TableData", error))
    {
        const std::string name = entry.path().stem().string();
        ++_looked;
        EXPECT_TRUE(R::GetTableData(name).has_value()) << name;
    }
    ++_looked;
    EXPECT_TRUE(R::GetSlangList("Slang_TW").has_value());
    EXPECT_FALSE(R::GetBackgroundList().empty());
    EXPECT_FALSE(R::GetFxDatas().empty());
    EXPECT_FALSE(R::GetScenarioDatas().empty());
    EXPECT_TRUE(R::GetSkillSoundData("aster").has_value());
    Expect(R::GetFx("fx_hit_basic"), "effect");
    Expect(R::GetProjectile("projectile_arrow"), "projectile");
    Expect(R::GetUIBundleObject("Banner/UIEventBanner"), "UI bundle object");
    Expect(R::GetCharacterSkillAudio("hit_basic"), "shared hit sound");

    EXPECT_GT(_looked, 300);
    EXPECT_EQ(lines.Count("[ResourceNotFound]"), 0u);
    EXPECT_EQ(lines.Count("", engine::LogType::Error), 0u);
}

TEST_F(ResourceLoadContent, TheFullIllustrationLoadsAsynchronously)
{
    const auto heroines = Table_Manager::Instance().GetDataList<Table_Character>();
    ASSERT_FALSE(heroines.empty());
    const std::string key = heroines.begin()->get()->image_key;
    std::shared_ptr<const Sprite> sprite;
    ResourceLoadAsync::Instance()->LoadCharacterFullIllustImage(
        key, 0, [&](const engine::Payload& asset) { sprite = asset.As<Sprite>(); });
    RunUntil(2000, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return sprite != nullptr;
    });
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, ResourceLoad::GetValkyrie_FullIllustImageName(key, 0));
    EXPECT_GT(sprite->width, 0);
}

TEST_F(ResourceLoadContent, TheImageIndexFollowsTheTables)
{
    const auto heroines = Table_Manager::Instance().GetDataList<Table_Character>();
    const Table_Character& heroine = **heroines.begin();
    EXPECT_EQ(ResourceLoad::GetValkyrieImageNumber(heroine.image_key), heroine.image_id);
    // Tables reloaded from a folder without them leave no stale number behind.
    engine::Resources::SetRoot(fs::temp_directory_path() / "no_tables_here");
    Table_Manager::Instance().Init(true);
    EXPECT_EQ(ResourceLoad::GetValkyrieImageNumber(heroine.image_key), "");
}

} // namespace
