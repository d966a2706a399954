// The content pack's bundles, as the build writes them: every name the lookup derives for
// the content's heroines, monsters, NPCs, skills, items and data is found where it looks.

#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "resources/ResourceLoadAsync.h"
#include "resources/testing/BuiltPack.h"

#include "buildpaths/BuildPaths.h"
#include "engine/EffectClip.h"
#include "engine/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/EngineFixture.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Item.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Voice.h"
#include "tables/Table_World.h"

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

// Reads one key per line from the source tree's list, leaving out empty lines and lines that start
// with '#'. Lines are not trimmed, so a stray blank becomes part of the key. A list that cannot be
// opened gives no keys.
std::vector<std::string> NpcKeys()
{
    std::vector<std::string> keys;
    std::ifstream in(fs::path(GC_SOURCE_DIR) / "content" / "bundles" / "npc_keys.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#')
            keys.push_back(line);
    return keys;
}

// Opens the built pack anew for each test and gives the tests a counted null check. The tests take
// their names from the loaded tables, so the rows of the content decide what is looked up.
class ResourceLoadContent : public engine::testing::EngineTest
{
protected:
    void SetUp() override
    {
        pack = std::make_unique<boot_testing::BuiltPack>();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a pack
        // that did not open.
        ASSERT_TRUE(pack->Opened());
        // The tests loop over table rows, and a loop over an empty table passes without checking
        // anything. An empty heroine table therefore stops the test here, with a message that
        // points at the build.
        ASSERT_FALSE(Table_Manager::Instance().GetDataList<Table_Character>().empty())
            << "the content pack is not built in " << GC_RESOURCE_DIR;
    }
    void TearDown() override
    {
        // The pack is released first, while the engine fixture is still up; left to the member's
        // destructor, it would go only after the base's TearDown.
        pack.reset();
        EngineTest::TearDown();
    }

    // Counts what is missing, naming each.
    template <class T>
    void Expect(const std::shared_ptr<const T>& asset, const std::string& what)
    {
        // Counts every lookup, found or not, for the minimum checked at the end of the test. The
        // check below is not fatal, so one run lists all missing names instead of stopping at the
        // first.
        ++_looked;
        EXPECT_NE(asset, nullptr) << what;
    }
    // Lookups made so far. It starts at 0 in each test, because the test framework builds a new
    // fixture object for every test.
    int _looked = 0;
    // Owned through a pointer so that SetUp decides when the pack opens and TearDown when it
    // closes.
    std::unique_ptr<boot_testing::BuiltPack> pack;
};

// Asks the lookup for each name the content leads to: first the characters by key, then pictures
// named in table columns or by fixed patterns, then voices and data texts. A missing asset fails
// at its own line; the log counts at the end also catch lookups that complained on the way.
TEST_F(ResourceLoadContent, EveryDerivedNameOfTheContentResolves)
{
    using R = ResourceLoad;
    // Created before the first lookup, so that the counts at the end cover all of them.
    engine::testing::LogRecorder lines;
    const Table_Manager& tables = Table_Manager::Instance();

    // Skin ids grouped by heroine id in one pass, so the heroine loop need not scan the skin table
    // for each row.
    std::map<int32_t, std::vector<int32_t>> skinsOf;
    for (const auto& skin : tables.GetDataList<Table_Character_skin>())
        skinsOf[skin->charactor_id].push_back(skin->id);

    for (const auto& heroine : tables.GetDataList<Table_Character>())
    {
        const std::string& key = heroine->image_key;
        Expect(R::GetValkyriePieceImage(key), key + " piece");
        Expect(R::GetValkyrieTokenImage(key), key + " token");
        Expect(R::GetCharacterEmotionImage(key, "smile"), key + " emotion");
        // An empty emotion is a valid request here and must give a picture, unlike an empty key.
        Expect(R::GetCharacterEmotionImage(key, ""), key + " plain full illustration");
        Expect(R::GetSpineCharacter("sd_ally_" + key + "_normal", false), key + " figure");
        Expect(R::GetCharacterSkeletion("sd_ally_" + key + "_normal", false), key + " figure data");
        // Form 0 stands for the heroine without a skin, because GetSkinImageKey gives a key only
        // above 0. A heroine with skins 11 and 12 is checked as {0, 11, 12}.
        std::vector<int32_t> forms = {0};
        // For a heroine without skins, operator[] inserts an empty list, so both iterators are
        // valid and only form 0 remains.
        forms.insert(forms.end(), skinsOf[heroine->id].begin(), skinsOf[heroine->id].end());
        for (int32_t skin : forms)
        {
            const std::string form = key + " skin " + std::to_string(skin);
            Expect(R::GetCharacterPotraitImage(key, skin), form + " portrait");
            Expect(R::GetCharacterIllustImage(key, skin), form + " illustration");
            Expect(R::GetCharacterFullIllustImage(key, skin), form + " full illustration");
            // The object is kept because its "skeletonData" parameter names a second asset, which
            // must lie in the same bundle. When the object itself is missing, that is reported
            // once and the parameter is not read.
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
        // A key shared with a heroine is left out here, since the heroine loop has already made
        // these same two calls for it with skin 0.
        if (R::GetValkyrieImageNumber(key).empty())
        {
            Expect(R::GetCharacterPotraitImage(key, 0), key + " monster portrait");
            Expect(R::GetCharacterIllustImage(key, 0), key + " monster illustration");
        }
        // Loads the monster's own portrait name straight from the bundle, for shared keys too. No
        // other name can stand in for it, as one could in the general portrait lookup.
        Expect(AssetBundleManager::Instance().Load<Sprite>(key, R::GetMonster_PotraitImageName(key)), key + " portrait");
        // Rows of monster_type 1 are not asked for a figure, so such a monster may lack one
        // without failing the test.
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
        // NPC keys go through the same call as the heroines' illustrations, so this also exercises
        // its NPC fallback.
        Expect(R::GetCharacterSpineIllustImage(key, 0), key + " NPC animated illustration");
    }
    for (const auto& skill : tables.GetDataList<Table_Skill_info>())
    {
        // An empty name gives null at once and would count as a missing picture, so a skill
        // without a card or icon image is skipped.
        if (!skill->skill_card_image.empty())
            Expect(R::GetSkillImage(skill->skill_card_image), skill->skill_card_image);
        if (!skill->skill_icon_image.empty())
            Expect(R::GetSkillImage(skill->skill_icon_image), skill->skill_icon_image);
    }
    // There is no check for an empty name here: every equipment row must name a picture, while an
    // item below may go without.
    for (const auto& equipment : tables.GetDataList<Table_Equipment>())
        Expect(R::GetIcon(equipment->equip_image_name), equipment->equip_image_name);
    for (const auto& item : tables.GetDataList<Table_Item>())
        if (!item->item_image_name.empty())
            Expect(R::GetIcon(item->item_image_name), item->item_image_name);
    // The download window's pictures, by the names it asks for.
    for (const char* name : {"Profile_01_En", "Profile_02_En", "Profile_03_En", "Profile_04_En", "Profile_05_En",
                             "Profile_06_En", "Profile_07_En", "Profile_08_En"})
        Expect(R::GetUIResourceImage(name), name);
    // The stages' information backgrounds and reward boxes, the cards' attribution marks.
    for (const auto& stage : tables.GetDataList<Table_Stage>())
    {
        // Both columns are required: a stage row that leaves either one empty fails.
        Expect(R::GetUIResourceImage(stage->info_background), stage->info_background);
        Expect(R::GetIcon(stage->info_reward_box), stage->info_reward_box);
    }
    for (const char* mark : {"ui_card_type_attack", "ui_card_type_buffs", "ui_card_type_debuffs", "ui_card_type_recovery"})
        Expect(R::GetIcon(mark), mark);
    // The skill kinds' long icons, without a rank and with one.
    for (const char* kind : {"attack", "buff", "debuff", "recovery"})
        for (const char* suffix : {"", "_1", "_3"})
        {
            // Gives twelve names, four kinds with three endings each, such as "icon_skill_ui_buff"
            // and "icon_skill_ui_buff_3".
            const std::string icon = std::string("icon_skill_ui_") + kind + suffix;
            Expect(R::GetIcon(icon), icon);
        }
    Expect(R::GetIcon("icon_skill_ui_awaken"), "icon_skill_ui_awaken");
    // The stage screen's world backgrounds (world 0 holds the first-play stages) and the guild
    // raid's stage backgrounds.
    Expect(R::GetUIResourceImage("stage_lobby_bg_world_00"), "stage_lobby_bg_world_00");
    for (const auto& world : tables.GetDataList<Table_World>())
    {
        // Pads the id to two digits by choosing the prefix: world 7 gives
        // "stage_lobby_bg_world_07", world 12 gives "stage_lobby_bg_world_12".
        const std::string name = (world->id < 10 ? "stage_lobby_bg_world_0" : "stage_lobby_bg_world_") +
                                 std::to_string(world->id);
        Expect(R::GetUIResourceImage(name), name);
    }
    for (const auto& raid : tables.GetDataList<Table_Guild_raid_info>())
        Expect(R::GetUIResourceImage(raid->info_background), raid->info_background);
    // Every voice clip of every heroine's voice row, battle lines included, and the shop
    // keeper's three lines.
    for (const auto& voice : tables.GetDataList<Table_Voice>())
        for (const std::string* column :
             {&voice->ingame_hit, &voice->ingame_start, &voice->ingame_move, &voice->skill_1, &voice->skill_2,
              &voice->ingame_dead, &voice->ingame_win, &voice->ingame_lose, &voice->ui_login, &voice->ui_base,
              &voice->ui_exceed, &voice->ui_lvup, &voice->ui_choice, &voice->ui_get})
        {
            // A column can hold several clip names separated by '#'. For "a#b" the first pass
            // takes "a" from 0 to 1 and moves start to 2; the second finds no further '#', takes
            // "b" up to the size 3 and sets start to 4, which ends the loop.
            size_t start = 0;
            while (start < column->size())
            {
                // When no '#' is left, find gives npos, and the minimum turns that into the end of
                // the column.
                const size_t end = std::min(column->find('#', start), column->size());
                // Skips the empty piece that a doubled or leading '#' leaves, so it is not looked
                // up as a clip.
                if (end > start)
                    Expect(R::GetCharacterVoiceAudio(column->substr(start, end - start)), column->substr(start, end - start));
                start = end + 1;
            }
        }
    for (const char* line : {"voice_merchant_ui_base_1", "voice_merchant_ui_base_2", "voice_merchant_ui_base_3"})
        Expect(R::GetCharacterVoiceAudio(line), line);

    // The data bundle: every table file, the text tables and the other texts.
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(fs::path(GC_RESOURCE_DIR) / "Data" / "TableData", error))
    {
        const std::string name = entry.path().stem().string();
        // Counted by hand, because the data texts come back as optional strings and Expect takes
        // only shared pointers.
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

    // Loops over empty tables pass silently, so this floor makes sure that a substantial number of
    // lookups really took place.
    EXPECT_GT(_looked, 300);
    // A fallback chain reports only at its end, so a name found at a later step leaves no line and
    // does not fail this.
    EXPECT_EQ(lines.Count("[ResourceNotFound]"), 0u);
    EXPECT_EQ(lines.Count("", engine::LogType::Error), 0u);
}

// The kinds of animation the battle and the screens play on a figure, by the names the
// figures' data gives them; a figure must pose every one its data has.
constexpr const char* FigureKinds[] = {"Stand", "Idle", "Run", "Condition", "Dash_1", "Dash_2", "Dash_Back_1",
                                       "Dash_Back_2", "Dashrun_Back", "Dashrun", "Damage", "Skill_1", "Skill_2",
                                       "Skill_3", "Skill_1_2", "Skill_1_3", "Skill_2_2", "Skill_2_3", "Skill_3_1",
                                       "Skill_3_2", "Pattern", "RSkill_Start", "RSkill_Play", "RSkill_End", "Appear",
                                       "Dead", "Win", "Lose"};

// The pack's art: every picture a lookup hands out is drawn (the bundle step's stand-in is a
// 16-pixel square of one colour), every figure is rigged with pictures that exist and poses
// each kind it has, and every effect has a clip.
TEST_F(ResourceLoadContent, EveryNamedPictureFigureAndEffectIsDrawn)
{
    using R = ResourceLoad;
    const Table_Manager& tables = Table_Manager::Instance();
    // Counts calls of the two checks below and the effects, for the minimum at the end; the
    // fixture's own counter is not used in this test.
    int checked = 0;
    // The fatal check returns from this lambda only, so a missing picture is reported and the
    // calling loop goes on with the next one.
    auto drawn = [&](const std::shared_ptr<const Sprite>& sprite, const std::string& what) {
        ++checked;
        ASSERT_NE(sprite, nullptr) << what;
        // A placeholder is exactly 16 wide, so 16 fails and 17 passes. Only the width is compared.
        EXPECT_GT(sprite->width, 16) << what << " is the bundle step's placeholder, not drawn art";
    };
    // Checks a skeleton's pictures and slots and, when figure is set, its animations as well. As
    // in drawn, a null asset ends only this call.
    auto rigged = [&](const std::shared_ptr<const engine::skeleton::SkeletonData>& data, const std::string& what,
                      bool figure) {
        ++checked;
        ASSERT_NE(data, nullptr) << what;
        EXPECT_FALSE(data->Attachments().empty()) << what << " has no pictures";
        // Attachment images are looked up among the built-in resources, and only their existence
        // is checked, not their content.
        for (const auto& [name, attachment] : data->Attachments())
            EXPECT_TRUE(engine::Resources::Exists(attachment.image)) << what << ": " << name << " -> " << attachment.image;
        // A slot may start without a picture, but one that names an attachment must name one the
        // data has.
        for (const auto& slot : data->Slots())
            if (!slot.attachment.empty())
                EXPECT_NE(data->FindAttachment(slot.attachment), nullptr) << what << ": slot " << slot.name;
        // Illustrations and UI productions stop here, because the animation names below are those
        // of battle figures.
        if (!figure)
            return;
        // A kind the figure lacks is passed over; one it has must move at least one bone.
        int kinds = 0;
        for (const char* kind : FigureKinds)
            if (const auto* animation = data->FindAnimation(kind))
            {
                ++kinds;
                EXPECT_FALSE(animation->bones.empty()) << what << ": " << kind << " moves nothing";
            }
        for (const char* needed : {"Stand", "Damage", "Dead", "Skill_1"})
            EXPECT_NE(data->FindAnimation(needed), nullptr) << what << " lacks " << needed;
        // The four needed kinds are all in the list of 28, so a figure that has just those reaches
        // 4 and must bring at least four more.
        EXPECT_GE(kinds, 8) << what;
    };

    std::map<int32_t, std::vector<int32_t>> skinsOf;
    for (const auto& skin : tables.GetDataList<Table_Character_skin>())
        skinsOf[skin->charactor_id].push_back(skin->id);
    for (const auto& heroine : tables.GetDataList<Table_Character>())
    {
        const std::string& key = heroine->image_key;
        // Fetches the skeleton data by the figure's name, without going through the figure object
        // that the test above asks for.
        rigged(R::GetCharacterSkeletion("sd_ally_" + key + "_normal", false), key + " figure", true);
        drawn(R::GetValkyriePieceImage(key), key + " piece");
        drawn(R::GetValkyrieTokenImage(key), key + " token");
        drawn(R::GetCharacterEmotionImage(key, "smile"), key + " emotion");
        std::vector<int32_t> forms = {0};
        forms.insert(forms.end(), skinsOf[heroine->id].begin(), skinsOf[heroine->id].end());
        for (int32_t skin : forms)
        {
            const std::string form = key + " skin " + std::to_string(skin);
            drawn(R::GetCharacterPotraitImage(key, skin), form + " portrait");
            drawn(R::GetCharacterIllustImage(key, skin), form + " illustration");
            drawn(R::GetCharacterFullIllustImage(key, skin), form + " full illustration");
            // A missing illustration object is passed over here, since the test above already
            // fails for it.
            if (auto illustration = R::GetCharacterSpineIllustImage(key, skin))
                rigged(AssetBundleManager::Instance().Load<engine::skeleton::SkeletonData>(
                           key, std::string(illustration->Parameter("skeletonData"))),
                       form + " animated illustration", false);
        }
    }
    for (const auto& monster : tables.GetDataList<Table_Enemy>())
    {
        const std::string& key = monster->image_key;
        drawn(AssetBundleManager::Instance().Load<Sprite>(key, R::GetMonster_PotraitImageName(key)), key + " portrait");
        // The same exception for monster_type 1 as in the name test, so both tests expect figures
        // of the same monsters.
        if (monster->monster_type != 1)
            rigged(R::GetCharacterSkeletion("sd_enemy_" + key, false), key + " figure", true);
    }
    for (const std::string& key : NpcKeys())
    {
        drawn(R::GetCharacterPotraitImage(key, 0), key + " NPC portrait");
        drawn(R::GetHalfPotraitImage(key, "smile"), key + " half portrait emotion");
        drawn(R::GetNPCCharacterImage(key), key + " NPC picture");
    }
    for (const auto& skill : tables.GetDataList<Table_Skill_info>())
        for (const std::string* image : {&skill->skill_card_image, &skill->skill_icon_image})
            if (!image->empty())
                drawn(R::GetSkillImage(*image), *image);
    for (const auto& equipment : tables.GetDataList<Table_Equipment>())
        drawn(R::GetIcon(equipment->equip_image_name), equipment->equip_image_name);
    for (const auto& item : tables.GetDataList<Table_Item>())
        if (!item->item_image_name.empty())
            drawn(R::GetIcon(item->item_image_name), item->item_image_name);

    // The built-in figures and productions: the hex model and the UI productions.
    rigged(engine::skeleton::SkeletonData::Load("HaxCharacter/sd_special_cd_hax_SkeletonData"), "hex model", false);
    // The names come from the source folder but the data is loaded through the engine, so a
    // production that did not reach the built resources fails. Without an error code, a missing
    // folder throws and fails the test.
    for (const auto& entry : fs::directory_iterator(fs::path(GC_SOURCE_DIR) / "content" / "resources" / "UISkeletons"))
        rigged(engine::skeleton::SkeletonData::Load("UISkeletons/" + entry.path().stem().string()),
               entry.path().stem().string(), false);
    // Every effect object of the pack plays a clip whose pictures exist.
    for (const auto& entry : fs::directory_iterator(fs::path(GC_SOURCE_DIR) / "content" / "bundles" / "fx"))
    {
        // The file name without its extension is also the name the clip is registered under.
        const std::string name = entry.path().stem().string();
        ++checked;
        const engine::EffectClip* clip = engine::EffectClip::Find(name);
        // This check stands in the test body itself, so unlike those in the lambdas it ends the
        // whole test at the first effect without a clip.
        ASSERT_NE(clip, nullptr) << name;
        // Samples the clip at the start time of each frame: at 10 frames a second, frame 3 is
        // asked for at 0.3 seconds. The cast keeps the division from dropping the fraction.
        for (int frame = 0; frame < clip->frames; ++frame)
            EXPECT_TRUE(engine::Resources::Exists(clip->FrameAt(static_cast<float>(frame) / clip->fps, false))) << name;
    }
    EXPECT_GT(checked, 300);
}

// Follows one load from the request to its callback, using the first heroine without a skin.
TEST_F(ResourceLoadContent, TheFullIllustrationLoadsAsynchronously)
{
    const auto heroines = Table_Manager::Instance().GetDataList<Table_Character>();
    ASSERT_FALSE(heroines.empty());
    const std::string key = heroines.begin()->get()->image_key;
    // Filled in by the callback through its reference capture; until then the null pointer means
    // that nothing has arrived.
    std::shared_ptr<const Sprite> sprite;
    ResourceLoadAsync::Instance()->LoadCharacterFullIllustImage(
        key, 0, [&](const engine::Payload& asset) { sprite = asset.As<Sprite>(); });
    // The result is polled by a routine that advances with the frames, so frames have to run
    // before the callback can come. The short sleep gives a loader on another thread real time
    // between them.
    RunUntil(2000, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return sprite != nullptr;
    });
    ASSERT_NE(sprite, nullptr);
    // The name must match exactly, which tells the full illustration from the "_body" sprite of
    // its atlas.
    EXPECT_EQ(sprite->name, ResourceLoad::GetValkyrie_FullIllustImageName(key, 0));
    EXPECT_GT(sprite->width, 0);
}

// Checks the image index before and after a reload, because the lookups read the index and not the
// tables themselves.
TEST_F(ResourceLoadContent, TheImageIndexFollowsTheTables)
{
    const auto heroines = Table_Manager::Instance().GetDataList<Table_Character>();
    const Table_Character& heroine = **heroines.begin();
    EXPECT_EQ(ResourceLoad::GetValkyrieImageNumber(heroine.image_key), heroine.image_id);
    // Tables reloaded from a folder without them leave no stale number behind.
    engine::Resources::SetRoot(fs::temp_directory_path() / "no_tables_here");
    // The reload finds no heroines and must still replace the index. If it kept the old one when
    // nothing loads, the key would go on giving its former number.
    Table_Manager::Instance().Init(true);
    EXPECT_EQ(ResourceLoad::GetValkyrieImageNumber(heroine.image_key), "");
}

} // namespace
