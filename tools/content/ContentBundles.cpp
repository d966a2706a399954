// content-bundles: packs the content pack's downloadable asset bundles.
//
//   content-bundles --config <client.json> --resources <built-in folder> --content <content>
//                   --out <bundle folder> [--art <generated art folder>]
//   content-bundles ... --list <file>   (writes the sprite names and fighter keys only)
//
// The tables are read back from the built-in folder (as the client reads them), and every
// bundle is named and filled by the resource lookup's own name rules, so that each name the
// client derives for a heroine, monster, NPC, skill or item is in the bundle it looks in:
//   - one bundle per image key: the pictures (placeholders drawn here), the full
//     illustration's atlas, the figures and animated illustrations of
//     content/resources/Characters/<key>/ with an object per skeleton, skill card art and
//     equipment icons;
//   - the fixed bundles: "data" (enciphered tables, text tables, the banned-word list,
//     content/bundles/data with its skill sound lists, an empty one for any other kind, and the
//     story of content/story), "macro" (content/graphs, by folder), "npc",
//     "icons", and "audio", "fx", "projectile", "textmesh", "uibundle" from content/bundles.
// The eight profile pictures of the download window go into the built-in folder, which
// must hold them before anything is downloaded.
//
// A bundle file is a zip archive named after its bundle, without extension, written beside
// its target and renamed over it. Entries are written in name order with a fixed time, so an
// unchanged content pack gives byte-identical bundles.

#include "ContentKeys.h"

#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "core/Type_Contents.h"
#include "core/Type_Skill.h"
#include "game/GameUtil.h"
#include "core/Name_AssetBundle.h"
#include "engine/Resources.h"
#include "missions/UIAchievementMission_ListItem.h"
#include "stage/ResultEventIcons.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Event_info.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_House.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Skill_info_pvp.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Story_Voice.h"
#include "tables/Table_Trophy_exp.h"
#include "tables/Table_Voice.h"
#include "modes/UIWorld_SearchSite.h"
#include "tables/Table_Box_item.h"
#include "tables/Table_Guild_buff_info.h"
#include "tables/Table_Maze_random_buff.h"
#include "tables/Table_Guild_raid_reward.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_World.h"

#include <nlohmann/json.hpp>
#include <zip.h>
#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Bundle = std::map<std::string, Bytes>; // entry path -> content
using Bundles = std::map<std::string, Bundle>;

// Pictures drawn by the art generator (tools/art): "<art>/Sprites/<name>.png" replaces the
// placeholder of a sprite, "<art>/Characters/<key>/<file>" a character folder's file of that
// name. Empty: placeholders only.
fs::path ArtFolder;
// With --list, the names of every sprite the bundles hold, one a line, for the generator.
std::set<std::string> SpriteNames;

// The emotion every placeholder illustration carries beside its plain form.
constexpr std::string_view Emotion = "smile";
constexpr int ProfilePictures = 8;
// Card ranks run from 1 to 3 (the card frames and backs are drawn per rank).
constexpr int32_t CardRanks = 3;
// The shop keeper speaks one of three lines (the shop screen's speech).
constexpr int ShopKeeperLines = 3;
// The trophy steps, bronze to diamond.
constexpr int32_t TrophySteps = 4;

int Usage()
{
    std::cerr << "usage: content-bundles --config <client.json> --resources <folder> --content <folder>"
                 " (--out <folder> [--art <folder>] | --list <file>)\n";
    return 2;
}

Bytes ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes ToBytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

void PutBigEndian(Bytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char type[4], const Bytes& data)
{
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// A small solid PNG whose colour follows from the name, so placeholders tell apart on screen.
Bytes PlaceholderPng(std::string_view name)
{
    constexpr uint32_t Size = 16;
    uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    const std::array<uint8_t, 3> rgb = {static_cast<uint8_t>(64 + (hash & 0x7F)),
                                        static_cast<uint8_t>(64 + ((hash >> 8) & 0x7F)),
                                        static_cast<uint8_t>(64 + ((hash >> 16) & 0x7F))};
    Bytes raw;
    for (uint32_t y = 0; y < Size; ++y)
    {
        raw.push_back(0); // no filter
        for (uint32_t x = 0; x < Size; ++x)
            raw.insert(raw.end(), rgb.begin(), rgb.end());
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, Size);
    PutBigEndian(header, Size);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

void PutLittleEndian(Bytes& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A tenth of a second of 16-bit mono silence at 22,050 Hz, the stand-in of every sound.
Bytes SilentWav()
{
    constexpr uint32_t Rate = 22050;
    constexpr uint32_t DataSize = Rate / 10 * 2;
    Bytes wav = ToBytes("RIFF");
    PutLittleEndian(wav, 36 + DataSize, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2); // PCM
    PutLittleEndian(wav, 1, 2); // mono
    PutLittleEndian(wav, Rate, 4);
    PutLittleEndian(wav, Rate * 2, 4);
    PutLittleEndian(wav, 2, 2);
    PutLittleEndian(wav, 16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    PutLittleEndian(wav, DataSize, 4);
    wav.resize(wav.size() + DataSize, 0);
    return wav;
}

// A fifth of a second of a quiet tone whose pitch follows from the name, the stand-in of a
// recorded voice clip.
Bytes ToneWav(std::string_view name)
{
    constexpr uint32_t Rate = 22050;
    constexpr uint32_t Samples = Rate / 5;
    uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    const double pitch = 220.0 + static_cast<double>(hash % 440);
    Bytes wav = SilentWav();
    wav.resize(44);
    wav[40] = wav[41] = wav[42] = wav[43] = 0;
    const uint32_t dataSize = Samples * 2;
    for (int i = 0; i < 4; ++i)
    {
        wav[4 + i] = static_cast<uint8_t>((36 + dataSize) >> (8 * i));
        wav[40 + i] = static_cast<uint8_t>(dataSize >> (8 * i));
    }
    for (uint32_t i = 0; i < Samples; ++i)
    {
        const double envelope = std::sin(3.14159265358979 * i / Samples);
        const auto sample = static_cast<int16_t>(4000.0 * envelope * std::sin(2.0 * 3.14159265358979 * pitch * i / Rate));
        PutLittleEndian(wav, static_cast<uint16_t>(sample), 2);
    }
    return wav;
}

// Every clip name of a voice row, in column order.
std::vector<std::string> StoryVoiceClips(const Table_Story_Voice& v)
{
    return {v.common_1,       v.common_2,       v.laugh_1,      v.laugh_2,      v.angry_1,        v.angry_2,
            v.surprise_1,     v.surprise_2,     v.sad_1,        v.sad_2,        v.opposition_1,   v.opposition_2,
            v.greet_1,        v.greet_2,        v.skill_1_1,    v.skill_1_2,    v.skill_1_3,      v.skill_2_1,
            v.skill_2_2,      v.skill_2_3,      v.skill_3_1,    v.skill_3_2,    v.d_common_1,     v.d_common_2,
            v.d_laugh_1,      v.d_laugh_2,      v.d_angry_1,    v.d_angry_2,    v.d_surprise_1,   v.d_surprise_2,
            v.d_sad_1,        v.d_sad_2,        v.d_opposition_1, v.d_opposition_2, v.d_greet_1,  v.d_greet_2};
}

// The clip names of a '#'-separated list, empty ones left out.
std::vector<std::string> SplitClips(const std::string& clips)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start < clips.size())
    {
        const size_t end = std::min(clips.find('#', start), clips.size());
        if (end > start)
            names.push_back(clips.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Every clip name of a heroine's voice row, in column order.
std::vector<std::string> VoiceClips(const Table_Voice& v)
{
    std::vector<std::string> names;
    for (const std::string* column : {&v.ingame_hit, &v.ingame_start, &v.ingame_move, &v.skill_1, &v.skill_2,
                                      &v.ingame_dead, &v.ingame_win, &v.ingame_lose, &v.ui_login, &v.ui_base,
                                      &v.ui_exceed, &v.ui_lvup, &v.ui_choice, &v.ui_get, &v.etc_logo, &v.etc_name,
                                      &v.etc_legion, &v.etc_intro})
        for (std::string& clip : SplitClips(*column))
            names.push_back(std::move(clip));
    return names;
}

void AddSprite(Bundle& bundle, const std::string& name)
{
    SpriteNames.insert(name);
    std::error_code error;
    const fs::path art = ArtFolder.empty() ? fs::path() : ArtFolder / "Sprites" / (name + ".png");
    if (!art.empty() && fs::is_regular_file(art, error))
        bundle.emplace(name + ".png", ReadFile(art));
    else
        bundle.emplace(name + ".png", PlaceholderPng(name));
}

void AddAtlas(Bundle& bundle, const std::string& name, const std::vector<std::string>& sprites)
{
    for (const std::string& sprite : sprites)
        AddSprite(bundle, sprite);
    bundle.emplace(name + ".spriteatlas", ToBytes(nlohmann::json{{"sprites", sprites}}.dump(2) + "\n"));
}

void AddObject(Bundle& bundle, const std::string& name, const std::string& templateName,
               const std::map<std::string, std::string>& parameters)
{
    bundle.emplace(name + ".object",
                   ToBytes(nlohmann::json{{"template", templateName}, {"parameters", parameters}}.dump(2) + "\n"));
}

// Every regular file under `folder`, under `prefix` + its relative path.
void AddTree(Bundle& bundle, const fs::path& folder, const std::string& prefix)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file())
            bundle.emplace(prefix + fs::relative(entry.path(), folder).generic_string(), ReadFile(entry.path()));
}

// A figure or animated illustration object for each skeleton data file of a character
// folder: the object is what the lookups load, the skeleton data what it shows.
void AddCharacterFolder(Bundle& bundle, const fs::path& folder)
{
    constexpr std::string_view Suffix = "_SkeletonData";
    AddTree(bundle, folder, "");
    // The generator's rigged forms of the same files replace them.
    if (!ArtFolder.empty())
        for (const auto& [path, data] : [&] {
                 Bundle drawn;
                 AddTree(drawn, ArtFolder / "Characters" / folder.filename(), "");
                 return drawn;
             }())
            bundle[path] = data;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return;
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        const std::string stem = entry.path().stem().string();
        if (!stem.ends_with(Suffix))
            continue;
        const std::string object = stem.substr(0, stem.size() - Suffix.size());
        const bool illustration = object.starts_with("illustration_move_");
        AddObject(bundle, object, illustration ? "Illustration_Spine" : "Character_Spine", {{"skeletonData", stem}});
    }
}

// A minimal skeleton for the animated illustrations of NPCs, which have no figure data.
std::string StandInSkeleton()
{
    return R"({"bones": [{"name": "root"}], "slots": [], "skins": [{"name": "default", "attachments": {}}],)"
           R"( "animations": [{"name": "Idle", "duration": 1.0, "loop": true}]})"
           "\n";
}

void AddHeroine(Bundles& bundles, const Table_Character& heroine, const std::vector<int32_t>& skins)
{
    const std::string& key = heroine.image_key;
    Bundle& bundle = bundles[key];
    AddSprite(bundle, ResourceLoad::GetValkyrie_PieceImageName(key));
    AddSprite(bundle, ResourceLoad::GetValkyrie_TokenImageName(key));
    std::vector<int32_t> forms = {0};
    forms.insert(forms.end(), skins.begin(), skins.end());
    for (int32_t skin : forms)
    {
        AddSprite(bundle, ResourceLoad::GetValkyrie_PotraitImageName(key, skin));
        AddSprite(bundle, ResourceLoad::GetValkyrie_IllustImageName(key, skin));
        const std::string full = ResourceLoad::GetValkyrie_FullIllustImageName(key, skin);
        // The atlas for the synchronous lookups (the plain form is the emotion-less one); the
        // plain sprite alone for the asynchronous one.
        std::vector<std::string> sprites = {full + "_body"};
        if (skin == 0)
            sprites.insert(sprites.end(), {full, full + "_" + std::string(Emotion)});
        AddAtlas(bundle, full, sprites);
        AddSprite(bundle, full);
    }
}

void AddNpc(Bundles& bundles, const std::string& key, const fs::path& characters)
{
    Bundle& npc = bundles[std::string(Name_AssetBundle::npc)];
    AddSprite(npc, ResourceLoad::GetNPC_PotraitImageName(key));
    const std::string half = ResourceLoad::GetNPC_HalfPotraitImageName(key);
    AddSprite(npc, half);
    // The story's half portraits show more faces than the illustrations.
    for (std::string_view emotion : {Emotion, std::string_view("angry"), std::string_view("sad")})
        AddSprite(npc, half + "_" + std::string(emotion));
    const std::string full = "illustration_full_npc_" + key;
    AddSprite(npc, full);
    AddSprite(npc, full + "_" + std::string(Emotion));

    Bundle& own = bundles[key];
    // A character with source data under Characters gets the generator's rigged illustration;
    // the others a stand-in skeleton.
    std::error_code error;
    if (fs::is_directory(characters / key, error))
    {
        AddCharacterFolder(own, characters / key);
        return;
    }
    const std::string move = "illustration_move_npc_" + key + "_normal";
    own.emplace(move + "_SkeletonData.json", ToBytes(StandInSkeleton()));
    AddObject(own, move, "Illustration_Spine", {{"skeletonData", move + "_SkeletonData"}});
}

void AddSkillImage(Bundles& bundles, const std::string& name)
{
    if (name.empty())
        return;
    const bool icon = name.find("puppet") != std::string::npos || name.find("enemy") != std::string::npos;
    const std::string bundle =
        icon ? ResourceLoad::GetIconBundleName(name) : ResourceLoad::GetSkillImageBundleName(name);
    if (!bundle.empty())
        AddSprite(bundles[bundle], name);
}

void AddIcon(Bundles& bundles, const std::string& name)
{
    if (name.empty())
        return;
    if (const std::string bundle = ResourceLoad::GetIconBundleName(name); !bundle.empty())
        AddSprite(bundles[bundle], name);
}

std::vector<std::string> ReadLines(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    }
    return lines;
}

bool WriteBundle(const fs::path& file, const Bundle& bundle)
{
    const fs::path temp = file.string() + ".tmp";
    std::error_code error;
    fs::remove(temp, error);
    if (bundle.empty())
    {
        // libzip writes no file for an archive without entries: an empty archive is its end
        // record alone.
        Bytes end = {'P', 'K', 5, 6};
        end.resize(22, 0);
        std::ofstream(temp, std::ios::binary).write(reinterpret_cast<const char*>(end.data()), 22);
        fs::rename(temp, file, error);
        return !error;
    }
    int code = 0;
    zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr)
        return false;
    for (const auto& [path, data] : bundle)
    {
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        const zip_int64_t index =
            source == nullptr ? -1 : zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0)
        {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 315532800, 0); // 1980-01-01
    }
    if (zip_close(archive) != 0)
    {
        zip_discard(archive);
        return false;
    }
    fs::rename(temp, file, error);
    return !error;
}

} // namespace

int main(int argc, char** argv)
{
    fs::path config, resources, content, out, list;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string arg = argv[i];
        if (arg == "--config")
            config = argv[i + 1];
        else if (arg == "--resources")
            resources = argv[i + 1];
        else if (arg == "--content")
            content = argv[i + 1];
        else if (arg == "--out")
            out = argv[i + 1];
        else if (arg == "--art")
            ArtFolder = argv[i + 1];
        else if (arg == "--list")
            list = argv[i + 1];
        else
            return Usage();
    }
    if (config.empty() || resources.empty() || content.empty() || (out.empty() && list.empty()))
        return Usage();
    if (!content_tools::ConfigureKeys(config))
        return 1;

    engine::Resources::SetRoot(resources);
    Table_Manager& tables = Table_Manager::Instance();
    tables.Init(true); // publishes the image index the name rules read
    if (tables.GetDataList<Table_Character>().empty())
    {
        std::cerr << "content-bundles: no heroine table in " << resources << "\n";
        return 1;
    }

    Bundles bundles;
    const fs::path characters = content / "resources" / "Characters";

    std::map<int32_t, std::vector<int32_t>> skinsOf;
    for (const auto& skin : tables.GetDataList<Table_Character_skin>())
        skinsOf[skin->charactor_id].push_back(skin->id);
    std::set<std::string> fighterKeys;
    for (const auto& heroine : tables.GetDataList<Table_Character>())
    {
        AddHeroine(bundles, *heroine, skinsOf[heroine->id]);
        fighterKeys.insert(heroine->image_key);
    }
    for (const auto& monster : tables.GetDataList<Table_Enemy>())
    {
        Bundle& bundle = bundles[monster->image_key];
        AddSprite(bundle, ResourceLoad::GetMonster_IllustImageName(monster->image_key));
        AddSprite(bundle, ResourceLoad::GetMonster_PotraitImageName(monster->image_key));
        fighterKeys.insert(monster->image_key);
    }
    for (const std::string& key : fighterKeys)
        AddCharacterFolder(bundles[key], characters / key);
    for (const std::string& key : ReadLines(content / "bundles" / "npc_keys.txt"))
        AddNpc(bundles, key, characters);
    for (const auto& skill : tables.GetDataList<Table_Skill_info>())
    {
        AddSkillImage(bundles, skill->skill_card_image);
        AddSkillImage(bundles, skill->skill_icon_image);
    }
    for (const auto& skill : tables.GetDataList<Table_Skill_info_pvp>())
        AddSkillImage(bundles, skill->skill_icon);
    for (const auto& equipment : tables.GetDataList<Table_Equipment>())
        AddIcon(bundles, equipment->equip_image_name);
    for (const auto& item : tables.GetDataList<Table_Item>())
        AddIcon(bundles, item->item_image_name);
    // The enchantment popup's list rows.
    for (const auto& enchant : tables.GetDataList<Table_Enchant>())
        AddIcon(bundles, enchant->enchant_image_name);
    for (const auto& formation : tables.GetDataList<Table_Formation_Info>())
        AddIcon(bundles, formation->image_file);
    for (const auto& resource : tables.GetDataList<Table_Content_resources>())
        AddIcon(bundles, resource->icon_file_name);
    // The research runes' icons.
    for (const auto& rune : tables.GetDataList<Table_House>())
        AddIcon(bundles, rune->icon_file);
    // The card icons a monster's info bar previews its chosen cards with, by kind and rank.
    for (const Type_SkillAttribution kind : {Type_SkillAttribution::Attack, Type_SkillAttribution::Buff,
                                             Type_SkillAttribution::Debuff, Type_SkillAttribution::Recovery,
                                             Type_SkillAttribution::Awaken})
        for (int32_t rank = 1; rank <= CardRanks; ++rank)
            if (const auto name = GameUtil::GetCardAttributionToCardIconName(kind, rank))
                AddIcon(bundles, *name);
    // The skill kinds' long icons without a rank (the skill info's kind mark).
    for (const Type_SkillAttribution kind : {Type_SkillAttribution::Attack, Type_SkillAttribution::Buff,
                                             Type_SkillAttribution::Debuff, Type_SkillAttribution::Recovery,
                                             Type_SkillAttribution::Awaken})
        if (const auto name = GameUtil::GetCardAttributionToCardIconName(kind))
            AddIcon(bundles, *name);
    // The stages' reward boxes.
    for (const auto& stage : tables.GetDataList<Table_Stage>())
        AddIcon(bundles, stage->info_reward_box);
    // The attribution marks of the active skill cards.
    for (const Type_SkillAttribution kind : {Type_SkillAttribution::Attack, Type_SkillAttribution::Buff,
                                             Type_SkillAttribution::Debuff, Type_SkillAttribution::Recovery})
        if (const auto name = GameUtil::GetCardAttributionToIconName(kind))
            AddIcon(bundles, *name);
    // The mission screens' trophies: the steps of the trophy table, the rotation-point cups of
    // the four trophy steps and the stage missions' battle mark.
    for (const auto& trophy : tables.GetDataList<Table_Trophy_exp>())
        AddIcon(bundles, trophy->trophy_image);
    for (int32_t step = 0; step < TrophySteps; ++step)
        AddIcon(bundles, GameUtil::GetTrophyIconName(step));
    AddIcon(bundles, UIAchievementMission_ListItem::BattleIcon);
    // The result screens' game event icons.
    for (const std::string_view name : battle_result::EventIconNames)
        AddIcon(bundles, std::string(name));
    // The event window's tab icons: the table-driven events' and the fixed tabs' (monthly,
    // newcomer, goal and account level).
    for (const auto& event : tables.GetDataList<Table_Event_info>())
        AddIcon(bundles, event->event_image);
    for (const char* icon : {"btn_event_check_month_base_1", "btn_event_check_week_beginner_1",
                             "btn_event_open_beginner_1_ZR", "btn_event_lv_account_1"})
        AddIcon(bundles, icon);
    // The vault lines' gift box and the day marks of the boosters' daily goods.
    AddIcon(bundles, "Shop_Icn_common_giftbox");
    for (const auto& booster : tables.GetDataList<Table_Repeat_goods>())
        AddIcon(bundles, booster->repeat_reward_icon);
    // The lobby wallpapers as rewards (an exchange row can pay one).
    for (const auto& wallpaper : tables.GetDataList<Table_Background_img_info>())
        AddIcon(bundles, wallpaper->icon_name);
    // The world map's site pictures.
    for (const auto& world : tables.GetDataList<Table_World>())
        AddIcon(bundles, world->local_image);
    // The exploration's reward boxes, and the four sounds of a box opening (a tone each,
    // until the content has recorded ones).
    for (const auto& box : tables.GetDataList<Table_Box_item>())
        AddIcon(bundles, box->box_file_name);
    AddIcon(bundles, UIWorld_SearchSite::LockedEmblemIcon);
    for (const char* sound : {"ui_open_box_low", "ui_open_box_middle", "ui_open_box_high", "ui_open_box_max"})
        bundles[std::string(Name_AssetBundle::audio)].emplace(std::string(sound) + ".wav", ToneWav(sound));
    // The maze lobby's buff icons, season grade icons and grade boxes (closed and opened).
    for (const auto& buff : tables.GetDataList<Table_Maze_random_buff>())
        AddIcon(bundles, buff->condition_resource);
    for (const auto& grade : tables.GetDataList<Table_Maze_season_reward>())
        for (const std::string* icon : {&grade->grade_resource, &grade->reward_resource, &grade->reward_open_resource})
            AddIcon(bundles, *icon);
    // The guild raid's buff icons, one per buff level.
    for (const auto& buff : tables.GetDataList<Table_Guild_buff_info>())
        AddIcon(bundles, buff->buff_resource);
    // The guild raid's reward boxes (closed and opened), ranking medals and reward tab icons.
    for (const auto& box : tables.GetDataList<Table_Guild_raid_reward>())
    {
        AddIcon(bundles, box->box_icon);
        AddIcon(bundles, box->box_icon + "_open");
    }
    for (const char* icon : {"icon_guildraid_medal_1", "icon_guildraid_medal_2", "icon_guildraid_medal_3",
                             "icon_guildraid_tab_personal", "icon_guildraid_tab_guild"})
        AddIcon(bundles, icon);

    // The shared sounds: a stand-in hit and button click, until the content has its own.
    bundles[std::string(Name_AssetBundle::audio)].emplace("hit_basic.wav", SilentWav());
    bundles[std::string(Name_AssetBundle::audio)].emplace("ui_button.wav", SilentWav());
    bundles[std::string(Name_AssetBundle::audio)].emplace("ui_button_back.wav", SilentWav());
    // The story voices: a short tone for every clip the voice table names, until the content
    // has recorded ones.
    for (const auto& voice : tables.GetDataList<Table_Story_Voice>())
        for (const std::string& clip : StoryVoiceClips(*voice))
            if (!clip.empty())
                bundles[std::string(Name_AssetBundle::audio)].emplace(clip + ".wav", ToneWav(clip));
    // The heroines' voices, every clip of every column (battle lines, lobby lines, the
    // growth screens' and the collection's), in the bundle the voice lookup tries first, a
    // short tone each until the content has recorded ones.
    for (const auto& voice : tables.GetDataList<Table_Voice>())
        for (const std::string& clip : VoiceClips(*voice))
            bundles[ResourceLoad::GetCharacterVoiceAudioBundleNames(clip).first].emplace(clip + ".wav", ToneWav(clip));
    // The battle's attack lines, which the skill sound lists name beside the skills' sounds.
    std::error_code listError;
    for (const auto& entry : fs::directory_iterator(content / "bundles" / "audio", listError))
        if (const std::string clip = entry.path().stem().string();
            entry.is_regular_file() && clip.starts_with("voice_"))
            bundles[ResourceLoad::GetCharacterVoiceAudioBundleNames(clip).first].emplace(clip + ".wav",
                                                                                         ReadFile(entry.path()));
    // The shop keeper's lines, one per line of its speech ("voice_merchant_ui_base_<n>").
    for (int line = 1; line <= ShopKeeperLines; ++line)
    {
        const std::string clip = "voice_merchant_ui_base_" + std::to_string(line);
        bundles[ResourceLoad::GetCharacterVoiceAudioBundleNames(clip).first].emplace(clip + ".wav", ToneWav(clip));
    }

    // The data bundle: what the client reloads after a download.
    Bundle& data = bundles[std::string(Name_AssetBundle::data)];
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(resources / "Data" / "TableData", error))
        if (entry.is_regular_file() && !entry.path().has_extension())
            data.emplace(entry.path().filename().string(), ReadFile(entry.path()));
    AddTree(data, content / "texts", "");
    // The story, laid out as the authoring tool exports it: the scenarios (read from the
    // folder "scenariodata" by asset name), the dialogue table "Script" and the positions
    // "CharacterPosition".
    for (const char* folder : {"ScenarioData", "ScriptData", "CharacterPosition"})
        AddTree(data, content / "story" / folder, std::string(folder) + "/");

    // Hand-made bundle content, and the graphs by folder.
    for (const auto& entry : fs::directory_iterator(content / "bundles", error))
        if (entry.is_directory())
            AddTree(bundles[entry.path().filename().string()], entry.path(), "");
    for (const std::string& key : fighterKeys)
        data.emplace("skillsound/" + key + ".txt", Bytes{}); // a kind without its own skill sounds is silent
    // The synthesised effect clips of the art generator replace the stand-in tones above.
    if (!ArtFolder.empty())
    {
        Bundle& audio = bundles[std::string(Name_AssetBundle::audio)];
        for (const auto& entry : fs::directory_iterator(ArtFolder / "Audio", error))
            if (entry.is_regular_file())
                audio[entry.path().filename().string()] = ReadFile(entry.path());
    }
    AddTree(bundles[std::string(Name_AssetBundle::macro)], content / "graphs", "");

    if (!list.empty())
    {
        // The names only, for the art generator; no bundle is written.
        fs::create_directories(list.parent_path(), error);
        std::ofstream names(list);
        for (const std::string& name : SpriteNames)
            names << name << "\n";
        for (const std::string& key : fighterKeys)
            names << "figure:" << key << "\n";
        return names ? 0 : 1;
    }

    fs::create_directories(out, error);
    for (const auto& [name, bundle] : bundles)
    {
        if (!AssetBundleManager::IsSafeBundleName(name))
        {
            std::cerr << "content-bundles: the content leads to the bundle name \"" << name
                      << "\", which is not a plain file name\n";
            return 1;
        }
        if (!WriteBundle(out / name, bundle))
        {
            std::cerr << "content-bundles: cannot write the bundle " << (out / name) << "\n";
            return 1;
        }
    }

    const fs::path uiResources = resources / "UIResource";
    fs::create_directories(uiResources, error);
    for (int i = 1; i <= ProfilePictures; ++i)
    {
        // "Profile_01_En" to "Profile_08_En", the names the download window shows.
        const std::string name = std::string("Profile_") + (i < 10 ? "0" : "") + std::to_string(i) + "_En";
        // The art step draws the profiles before the bundles are written; a placeholder stands
        // only where it drew none.
        if (fs::exists(uiResources / (name + ".png")))
            continue;
        const Bytes png = PlaceholderPng(name);
        std::ofstream(uiResources / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    return 0;
}
