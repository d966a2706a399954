/*
 * Checks how ResourceLoad turns a resource name into a bundle name, a file inside that bundle and
 * a chain of fallbacks, and what it logs when nothing is found. One fixture drives the table data
 * through a given bundle or a data folder; the other writes small folder bundles to a temporary
 * directory and tells pictures apart by their width. The bundle manager, the image index and the
 * resource root are process-wide state, so they are set before the lookups and cleared afterwards.
 * Bundles have to be written before the lookups that read them, many of which run while a table of
 * cases is being built.
 */
#include "resources/ResourceLoad.h"
#include "resources/AssetBundleManager.h"
#include "engine/testing/MemoryAssetBundle.h"

#include "engine/Resources.h"

#include "resources/testing/BundleFolder.h"
#include "engine/AssetBundle.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

namespace
{

using MemoryBundle = engine::testing::MemoryAssetBundle;

class ResourceLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's directory.
        _folder =
            std::filesystem::temp_directory_path() / ("resource_load_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        AssetBundleManager::Instance().Reset();
        ResourceLoad::SetDataFolder({});
    }
    void TearDown() override
    {
        // The manager is reset and the data folder unset before the directory goes, so neither
        // still points into it when it is deleted.
        AssetBundleManager::Instance().Reset();
        ResourceLoad::SetDataFolder({});
        std::filesystem::remove_all(_folder);
    }

    std::filesystem::path _folder;
};

TEST_F(ResourceLoadTest, NothingIsAvailableWithoutABundle)
{
    EXPECT_FALSE(ResourceLoad::GetTableData("Stage"));
    ResourceLoad::SetDataFolder(_folder); // no file "data" there yet
    EXPECT_FALSE(ResourceLoad::GetTableData("Stage"));
}

TEST_F(ResourceLoadTest, ReadsTextAssetsOfTheGivenBundleAsStored)
{
    // An in-memory bundle takes the place of a file. The text has to come back byte for byte, its
    // closing line break included, so no decoding or trimming may creep into this path.
    ResourceLoad::SetDataBundle(std::make_shared<MemoryBundle>(
        std::map<std::string, std::string, std::less<>>{{"Stage", "c3RvcmVk\n"}}));
    EXPECT_EQ(ResourceLoad::GetTableData("Stage"), "c3RvcmVk\n");
    EXPECT_FALSE(ResourceLoad::GetTableData("Enemy"));
    EXPECT_FALSE(ResourceLoad::GetTableData(""));

    ResourceLoad::SetDataBundle(nullptr);
    EXPECT_FALSE(ResourceLoad::GetTableData("Stage"));
}

TEST_F(ResourceLoadTest, OpensTheDataBundleOfTheDataFolderOnceItExists)
{
    ResourceLoad::SetDataFolder(_folder);
    AssetBundleManager::Instance().Init({}); // the content list of the run has been handed over
    // This miss comes before the bundle exists and must not be remembered: the same question
    // succeeds below once the folder is there, without a reset in between.
    EXPECT_FALSE(ResourceLoad::GetTableData("Stage"));

    // A folder bundle named "data", as a download leaves it.
    std::filesystem::create_directories(_folder / "data");
    std::ofstream(_folder / "data" / "Stage") << "downloaded";
    EXPECT_EQ(ResourceLoad::GetTableData("Stage"), "downloaded");
}

} // namespace

namespace
{

namespace fs = std::filesystem;
using Lines = engine::testing::LogRecorder;

// A picture file one pixel high whose width serves as its identity: a lookup that returns a sprite
// of width 7 has found the file written with Png(7). Only the header is written, without image
// data.
std::string Png(uint32_t width)
{
    return boot_testing::PngHeader(width, 1);
}

// Heroine "aster" (image 1001, skin 1 "skin1"), monster "slime" (3001); "mira" is neither.
ResourceLoad::ImageIndex FixtureIndex()
{
    ResourceLoad::ImageIndex index;
    index.valkyries = {{"aster", "1001"}};
    index.monsters = {{"slime", "3001"}};
    index.skins = {{1, "skin1"}};
    return index;
}

TEST(ResourceLoadNames, RulesOfTheNames)
{
    // The table below calls the name functions while it is being built, so the index has to be in
    // place before it.
    ResourceLoad::SetImageIndex(FixtureIndex());
    struct Case
    {
        std::string got;
        std::string expected;
    };
    using R = ResourceLoad;
    // Two rows worth tracing: "voice_iris_skill_ingame" is cut at "_ingame" first and leaves
    // "iris_skill", where a cut at "_skill" would leave "iris". And "slime" has a row among the
    // monsters but not among the heroines, so its token name gets no number and ends in a bare
    // "_".
    const Case cases[] = {
        // Equipment icons: the key between "icon_equip_" and the last "_", itself with "_".
        {R::GetIconBundleName("icon_equip_dark_knight_3"), "dark_knight"},
        {R::GetIconBundleName("icon_gold"), "icons"},
        {R::GetIconBundleName("equip"), ""}, // nothing to cut at
        // Skill art: every "card_" and "icon_" go, then a leading "ui_", then up to the first "_".
        {R::GetSkillImageBundleName("card_aster_skill_1"), "aster"},
        {R::GetSkillImageBundleName("icon_card_brielle_2"), "brielle"},
        {R::GetSkillImageBundleName("ui_card_corra_1"), "corra"},
        {R::GetSkillImageBundleName("card_ui_juno_1"), "juno"},
        {R::GetSkillImageBundleName("card_iris"), "iris"},
        // Skill sounds: cut at "_skill_" before looking for "_appear"; "_hit" goes after the cut.
        {R::GetCharacterSkillAudioBundleName("fx_aster_skill_appear_1"), "aster"},
        {R::GetCharacterSkillAudioBundleName("wolf_appear_skill_1"), "wolf_appear"},
        {R::GetCharacterSkillAudioBundleName("fx_golem_appear_hit"), "golem"},
        {R::GetCharacterSkillAudioBundleName("aster_hit_skill_1"), "aster"},
        {R::GetCharacterSkillAudioBundleName("fx_drake_hit"), "drake"},
        {R::GetCharacterSkillAudioBundleName("hit_basic"), "audio"},
        {R::GetCharacterSkillAudioBundleName("cd_burn"), "audio"},
        // Voices: the first two bundles tried.
        {R::GetCharacterVoiceAudioBundleNames("voice_aster_ingame_1").first, "aster"},
        {R::GetCharacterVoiceAudioBundleNames("voice_fx_brielle_skill_1").first, "fx"},
        {R::GetCharacterVoiceAudioBundleNames("voice_fx_brielle_skill_1").second, "brielle"},
        {R::GetCharacterVoiceAudioBundleNames("hit_corra_appear_1").second, "corra"},
        {R::GetCharacterVoiceAudioBundleNames("voice_juno_lobby_1").second, "juno"},
        {R::GetCharacterVoiceAudioBundleNames("voice_iris_skill_ingame").second, "iris_skill"}, // "_ingame" first
        // Figures.
        {R::GetSpineCharacterBundleName("sd_ally_aster_normal", false), "aster"},
        {R::GetSpineCharacterBundleName("sd_enemy_golem_arm", true), "golem"},
        {R::GetSpineCharacterBundleName("sd_enemy_golemking", false), "golemking"},
        // Pictures: skin 0 and below give the plain names; a skin without a row doubles the "_".
        {R::GetValkyrie_PotraitImageName("aster", 0), "potrait_ally_aster_1001"},
        {R::GetValkyrie_PotraitImageName("aster", -1), "potrait_ally_aster_1001"},
        {R::GetValkyrie_PotraitImageName("aster", 1), "potrait_ally_aster_skin1_1001"},
        {R::GetValkyrie_PotraitImageName("aster", 7), "potrait_ally_aster__1001"},
        {R::GetValkyrie_FullIllustImageName("aster", 1), "illustration_full_ally_aster_skin1_1001"},
        {R::GetValkyrie_IllustImageName("aster", 0), "illustration_ally_aster_1001"},
        {R::GetValkyrie_PieceImageName("aster"), "piece_ally_aster_1001"},
        {R::GetValkyrie_TokenImageName("slime"), "token_ally_slime_"},
        {R::GetMonster_PotraitImageName("slime"), "potrait_enemy_slime_3001"},
        {R::GetMonster_IllustImageName("slime"), "illustration_enemy_slime_3001"},
        {R::GetNPC_PotraitImageName("mira"), "potrait_npc_mira"},
        {R::GetNPC_HalfPotraitImageName("mira"), "illustration_half_npc_mira"},
        {R::GetValkyrie_SpineIllustName("aster", 1), "illustration_move_ally_aster_skin1_normal"},
        {R::GetValkyrie_SpineIllustName("aster", 0), "illustration_move_ally_aster_normal"},
        {R::GetSkinImageKey(0), ""},
        {R::GetSkinImageKey(7), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    // EXPECT_EQ does not leave the test on a mismatch, so this reset is still reached and the
    // index does not leak into later tests.
    ResourceLoad::SetImageIndex({});
}

// Fixture for lookups that go through real files. Its BundleFolder member is built before SetUp
// and has by then reset the manager and set its data folder and opener; SetUp adds the content
// list, the index and the resource root. The member is destroyed after TearDown, which resets the
// manager and deletes the folder.
class ResourceLoadLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Manager().Init({});
        ResourceLoad::SetImageIndex(FixtureIndex());
        // The built-in root lies inside the bundle folder, so it is deleted along with it. A test
        // that needs the directory creates it itself.
        engine::Resources::SetRoot(_bundles.folder / "builtin");
    }
    void TearDown() override
    {
        ResourceLoad::SetImageIndex({});
        engine::Resources::SetRoot({});
    }
    static AssetBundleManager& Manager() { return AssetBundleManager::Instance(); }
    void Write(const std::string& bundle, const std::map<std::string, std::string>& files) { _bundles.Write(bundle, files); }

    boot_testing::BundleFolder _bundles{"resource_lookup"};
    // Bound to the member above, so it has to be declared after it.
    std::vector<std::string>& opened = _bundles.opened;
};

// Text of an atlas file listing sprite names, for example {"sprites": ["a", "b"]} for a and b. The
// names are not escaped, and the pictures are separate files that bear the sprite names.
std::string Atlas(std::initializer_list<const char*> sprites)
{
    std::string list;
    for (const char* sprite : sprites)
        list += std::string(list.empty() ? "" : ", ") + "\"" + sprite + "\"";
    return "{\"sprites\": [" + list + "]}";
}

// The fixture pictures have different widths from 1 to 15, so comparing widths tells which file
// answered and not merely that one did.
TEST_F(ResourceLoadLookupTest, LookupsFollowTheirBundlesAndFallbackChains)
{
    const std::string wav = "RIFF....WAVE";
    // Three sprites share the atlas's prefix: "_body" answers for the full illustration, "_smile"
    // for an emotion, and the sprite named like the atlas itself when the emotion is empty.
    Write("aster", {{"potrait_ally_aster_1001.png", Png(1)},
                    {"potrait_ally_aster_skin1_1001.png", Png(2)},
                    {"illustration_full_ally_aster_1001.spriteatlas",
                     Atlas({"illustration_full_ally_aster_1001_body", "illustration_full_ally_aster_1001_smile",
                            "illustration_full_ally_aster_1001"})},
                    {"illustration_full_ally_aster_1001_body.png", Png(3)},
                    {"illustration_full_ally_aster_1001_smile.png", Png(4)},
                    {"illustration_full_ally_aster_1001.png", Png(5)},
                    {"voice_aster_ingame_1.wav", wav},
                    {"card_aster_skill_1.png", Png(6)}});
    Write("slime", {{"potrait_enemy_slime_3001.png", Png(7)}, {"illustration_enemy_slime_3001.png", Png(8)}});
    Write("brielle", {{"voice_fx_brielle_skill_1.wav", wav}});
    // Her bundle holds only the animated illustration. Her voice lies in "npc", so the voice
    // lookup has to go on past a bundle that exists but lacks the file.
    Write("mira", {{"illustration_move_npc_mira_normal.object", R"({"template": "Npc"})"}});
    Write("npc", {{"potrait_npc_mira.png", Png(9)},
                  {"illustration_half_npc_mira.png", Png(10)},
                  {"illustration_half_npc_mira_smile.png", Png(11)},
                  {"voice_mira_1.wav", wav},
                  {"illustration_full_npc_olin.spriteatlas", Atlas({"illustration_full_npc_olin_body"})},
                  {"illustration_full_npc_olin_body.png", Png(12)}});
    Write("dark_knight", {{"icon_equip_dark_knight_3.png", Png(13)}});
    Write("icons", {{"icon_gold.png", Png(14)}, {"icon_enemy_slash.png", Png(15)}});

    using R = ResourceLoad;
    struct Case
    {
        const char* what;
        // Filled while the table is built, so the lookups have run before the loop starts.
        std::shared_ptr<const Sprite> sprite;
        int width; // which fixture picture it found
    };
    const Case cases[] = {
        {"portrait of a heroine", R::GetCharacterPotraitImage("aster", 0), 1},
        {"portrait of her skin", R::GetCharacterPotraitImage("aster", 1), 2},
        {"portrait of a monster", R::GetCharacterPotraitImage("slime", 0), 7},
        {"portrait of neither: the NPC bundle", R::GetCharacterPotraitImage("mira", 0), 9},
        {"illustration of a monster", R::GetCharacterIllustImage("slime", 0), 8},
        {"full illustration: the atlas's body sprite", R::GetCharacterFullIllustImage("aster", 0), 3},
        {"emotion of the full illustration", R::GetCharacterEmotionImage("aster", "smile"), 4},
        {"no emotion: the atlas's own sprite", R::GetCharacterEmotionImage("aster", ""), 5},
        {"half portrait with \"none\"", R::GetHalfPotraitImage("mira", "none"), 10},
        {"half portrait without emotion", R::GetHalfPotraitImage("mira", ""), 10},
        {"half portrait with emotion", R::GetHalfPotraitImage("mira", "smile"), 11},
        {"NPC picture from its atlas", R::GetNPCCharacterImage("olin"), 12},
        {"equipment icon in its key's bundle", R::GetIcon("icon_equip_dark_knight_3"), 13},
        {"other icon", R::GetIcon("icon_gold"), 14},
        {"skill art in the heroine's bundle", R::GetSkillImage("card_aster_skill_1"), 6},
        {"enemy skill art is an icon", R::GetSkillImage("icon_enemy_slash"), 15},
    };
    for (const Case& c : cases)
    {
        // Stops here on a miss, since the next line dereferences the sprite.
        ASSERT_NE(c.sprite, nullptr) << c.what;
        EXPECT_EQ(c.sprite->width, c.width) << c.what;
    }
    // Skin 7 has no row in the index, so the name asked for is
    // "illustration_full_ally_aster__1001", which none of the bundles holds. The plain
    // illustration is not given in its place.
    EXPECT_EQ(R::GetCharacterFullIllustImage("aster", 7), nullptr) << "a skin without a row finds nothing";

    // Voices: the key's bundle, then the cut name's, then "npc".
    for (const char* voice : {"voice_aster_ingame_1", "voice_fx_brielle_skill_1", "voice_mira_1"})
    {
        // The first voice sits in "aster", the first bundle tried. The second leads to "fx", which
        // was not written, and is then found in "brielle". The third is found only in "npc".
        auto clip = R::GetCharacterVoiceAudio(voice);
        ASSERT_NE(clip, nullptr) << voice;
        EXPECT_EQ(clip->Name(), voice);
    }
    // The animated illustration falls back to the NPC's.
    auto illustration = R::GetCharacterSpineIllustImage("mira", 0);
    ASSERT_NE(illustration, nullptr);
    EXPECT_EQ(illustration->TemplateName(), "Npc");
}

TEST_F(ResourceLoadLookupTest, MacrosPreferTheirOwnFolder)
{
    Write("macro", {{"5_SkillMacro/skill_1.json", "pve"},
                    {"5_SkillMacro/pvp/skill_1.json", "pvp"},
                    {"8_CharacterAIMacro/ai_wolf.json", "ai"}});
    ASSERT_NE(ResourceLoad::GetSkillMacro("aster/skill_1"), nullptr);
    // The bundle has no folder "aster" under "5_SkillMacro", so the key falls back to the bare
    // file name and gives the same text as "skill_1" does.
    EXPECT_EQ(ResourceLoad::GetSkillMacro("aster/skill_1")->text, "pve");
    EXPECT_EQ(ResourceLoad::GetSkillMacro("skill_1")->text, "pve");
    EXPECT_EQ(ResourceLoad::GetPvPSkillMacro("skill_1")->text, "pvp");
    EXPECT_EQ(ResourceLoad::GetCharacterAIMacro("ai_wolf")->text, "ai");
}

#if GC_DEV_TOOLS
TEST_F(ResourceLoadLookupTest, EachMissReportsItsPlace)
{
    // Both bundles exist but lack the files asked for, so the misses on tables and macros are
    // about a file and not about an absent bundle.
    Write("data", {{"Other", "x"}});
    Write("macro", {{"readme.txt", "x"}});
    using R = ResourceLoad;
    struct Case
    {
        // A function rather than a result: the lookup has to run inside the loop, where a recorder
        // is listening.
        std::function<bool()> missed;
        std::string label;
    };
    // A label names one place even where several were tried: "voice_juno_1" reports the bundle
    // "juno" although "npc" is the last in its chain. The portrait of "mira" reports "npc",
    // because she is neither heroine nor monster.
    const std::vector<Case> cases = {
        {[] { return !R::GetUI("UIShop"); }, "UI/UIShop"},
        {[] { return !R::GetSubUI("UIPop"); }, "UI/SubUI/UIPop"},
        {[] { return !R::GetCommonUI("Slot"); }, "UI/CommonUI/Slot"},
        {[] { return !R::GetBackground("bg"); }, "Backgrounds/bg"},
        {[] { return !R::GetUIResourceImage("Profile_1_En"); }, "UIResource/Profile_1_En"},
        {[] { return !R::GetBGM("lobby"); }, "BGM/lobby"},
        {[] { return !R::GetFont("Font_ko"); }, "Fonts/Font_ko"},
        {[] { return !R::GetHaxCharacter(); }, "HaxCharacter/sd_special_cd_hax"},
        {[] { return !R::GetValkyriePieceImage("aster"); }, "Characters/aster/piece_ally_aster_1001"},
        {[] { return !R::GetCharacterFullIllustImage("aster", 0); },
         "Characters/aster/illustration_full_ally_aster_1001"},
        {[] { return !R::GetCharacterSkeletion("sd_ally_aster_normal", false); },
         "Characters/aster/sd_ally_aster_normal_SkeletonData"},
        {[] { return !R::GetSpineCharacter("sd_enemy_slime", false); }, "Characters/slime/sd_enemy_slime"},
        {[] { return !R::GetCharacterPotraitImage("mira", 0); }, "Characters/npc/potrait_npc_mira"},
        {[] { return !R::GetCharacterVoiceAudio("voice_juno_1"); }, "Characters/juno/voice_juno_1"},
        {[] { return !R::GetCharacterSkillAudio("hit_basic"); }, "Audios/hit_basic"},
        {[] { return !R::GetIcon("icon_gold"); }, "Icons/icon_gold"},
        {[] { return !R::GetFxAudio("boom"); }, "Audios/boom"},
        {[] { return !R::GetProjectile("arrow"); }, "Projectile/arrow"},
        {[] { return !R::GetUIBundleObject("Banner/UIEventBanner"); }, "UIBundle/Banner/UIEventBanner"},
        {[] { return !R::GetTMPFontAsset("Font_ko", false); }, "TextMesh/Font_ko"},
        {[] { return !R::GetTableData("Stage"); }, "Data/TableData/Stage"},
        {[] { return !R::GetSlangList("Slang_TW"); }, "Data/Slang/Slang_TW"},
        {[] { return R::GetScriptData("Prologue").empty(); }, "Data/StoryData/ScriptData/Prologue"},
        {[] { return R::LoadStoryCharacterPosition("Pos").empty(); }, "Data/StoryData/CharacterPosition/Pos"},
        {[] { return !R::GetSkillMacro("aster/skill_1"); }, "Macro/5_SkillMacro/aster/skill_1"},
        {[] { return !R::GetPvPSkillMacro("s"); }, "Macro/5_SkillMacro/pvp/s"},
        {[] { return !R::GetTurnCheckMacro("t"); }, "Macro/9_PatternDirectionMacro/t"},
        {[] { return !R::GetCharacterAIMacro("a"); }, "Macro/8_CharacterAIMacro/a"},
        {[] { return !R::GetAppearDirectionMacro("p"); }, "Macro/7_AppearDirectionMacro/p"},
        {[] { return !R::GetSkillInfoMacro("i"); }, "Macro/3_Direction Data/i"},
    };
    for (const Case& c : cases)
    {
        Lines lines;
        EXPECT_TRUE(c.missed()) << c.label;
        EXPECT_EQ(lines.Count("[ResourceNotFound] " + c.label), 1u) << c.label;
    }

    Lines lines;
    EXPECT_FALSE(R::GetSkillSoundData("aster"));
    EXPECT_TRUE(R::GetFxDatas().empty());
    EXPECT_EQ(lines.Count("[ResourceNotFound]"), 0u) << "these two report nothing";
}

TEST_F(ResourceLoadLookupTest, UnsafeKeysOpenNothingAndReportOnce)
{
    using R = ResourceLoad;
    // In the last two the path part sits where the bundle name is cut out: "icon_equip_../../x_1"
    // gives the key "../../x", the text between "icon_equip_" and the last "_". The check
    // therefore has to cover derived names as well as the names passed in.
    const std::vector<std::function<bool()>> lookups = {
        [] { return !R::GetValkyriePieceImage("../aster"); },
        [] { return !R::GetCharacterFullIllustImage("/etc", 0); },
        [] { return !R::GetCharacterIllustImage("..\\npc", 0); },
        [] { return !R::GetSpineCharacter("sd_ally_../x_normal", false); },
        [] { return !R::GetIcon("icon_equip_../../x_1"); },
    };
    for (size_t i = 0; i < lookups.size(); ++i)
    {
        Lines lines;
        EXPECT_TRUE(lookups[i]()) << i;
        EXPECT_EQ(lines.Count("[ResourceNotFound]"), 1u) << i;
    }
    // The opener notes a name before it looks whether the file exists, so an empty list means that
    // no open was even attempted.
    EXPECT_TRUE(opened.empty());
}
#endif

// A wallpaper's parts share their atlas while one of them holds it; once none does, the
// next ask reads the files again and sees what changed.
TEST_F(ResourceLoadLookupTest, AWallpaperAtlasIsSharedWhileHeldAndReadAgainAfter)
{
    // Lobby pictures come from the built-in resource root and not from a bundle, so the files go
    // below the root set in SetUp.
    const std::filesystem::path images = _bundles.folder / "builtin" / "LobbyBackgrounds" / "Images";
    std::filesystem::create_directories(images);
    const auto write = [&](const std::string& file, const std::string& bytes) {
        std::ofstream(images / file, std::ios::binary) << bytes;
    };
    write("lobby_tap1.spriteatlas", Atlas({"lobby_sky"}));
    write("lobby_sky.png", Png(3));

    auto first = ResourceLoad::GetLobbyBackgroundSpriteAtlas("lobby_tap1");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->sprites.size(), 1u);
    // Changes the picture on disk while the atlas is held; a fresh read would now give width 4.
    write("lobby_sky.png", Png(4));
    auto second = ResourceLoad::GetLobbyBackgroundSpriteAtlas("lobby_tap1");
    EXPECT_EQ(second, first) << "a part asking while another holds the atlas shares it";

    // Watches the atlas without owning it. Once both handles are dropped it has to expire, which
    // shows that the loader keeps no owning reference of its own.
    const std::weak_ptr<const SpriteAtlas> gone = first;
    first.reset();
    second.reset();
    ASSERT_TRUE(gone.expired());
    auto again = ResourceLoad::GetLobbyBackgroundSpriteAtlas("lobby_tap1");
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->sprites.size(), 1u);
    EXPECT_EQ(again->sprites[0]->width, 4) << "read again once nobody held it";
}

// An empty name ends the lookup before a bundle is opened and leaves no "[ResourceNotFound]" line,
// unlike the misses above.
TEST_F(ResourceLoadLookupTest, AnEmptyNameGivesNoneAtOnce)
{
    Lines lines;
    using R = ResourceLoad;
    EXPECT_FALSE(R::GetUI(""));
    EXPECT_FALSE(R::GetIcon(""));
    EXPECT_FALSE(R::GetValkyriePieceImage(""));
    EXPECT_FALSE(R::GetCharacterPotraitImage("", 0));
    EXPECT_FALSE(R::GetCharacterVoiceAudio(""));
    EXPECT_FALSE(R::GetSkillMacro(""));
    EXPECT_FALSE(R::GetTableData(""));
    EXPECT_EQ(R::GetScriptData(""), "");
    EXPECT_FALSE(R::GetHalfPotraitImage("", "smile"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(lines.Count("[ResourceNotFound]"), 0u);
}

} // namespace
