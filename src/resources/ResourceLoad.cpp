/*
 * Turns short game names into loaded assets: it derives a bundle name and an asset name from the
 * key, asks AssetBundleManager or the built-in resource folders, and logs a not-found report when
 * nothing comes back. The getters are thin and lean on the file-local helpers, which hold the
 * shared lookup, label and report rules. Picture names also depend on the image index, so
 * SetImageIndex has to run before the getters that use image numbers or skin keys. Where a getter
 * tries several places, the earlier tries are silent and the last one reports. A failed lookup
 * gives null, an empty optional or an empty string, depending on the return type.
 */
#include "resources/ResourceLoad.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "resources/AssetBundleManager.h"
#include "core/LogManager.h"
#include "core/Name_AssetBundle.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/audio/AudioBackend.h"
#include "engine/skeleton/SkeletonData.h"

namespace
{

using Lookup = AssetBundleManager::Lookup;

// Holds the one image index of the process, built empty on first use. The image-number getters
// return references into its maps, so a reference must not be kept across a call to SetImageIndex.
ResourceLoad::ImageIndex& Index()
{
    static ResourceLoad::ImageIndex index;
    return index;
}

// The getters return `const std::string&`, so a miss needs a string that outlives the call; a
// temporary would dangle.
const std::string& Empty()
{
    static const std::string empty;
    return empty;
}

// Every occurrence of `what` removed, as the name rules strip their prefixes.
std::string RemoveAll(std::string_view text, std::string_view what)
{
    // A single pass from left to right: text that joins up across a removed piece is not searched
    // again, so removing "_hit" from "a_h_hitit" leaves "a_hit". `what` must not be empty, since
    // `at` would then stop advancing and the loop would not end.
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (true)
    {
        const size_t found = text.find(what, at);
        if (found == std::string_view::npos)
            break;
        out.append(text.substr(at, found - at));
        at = found + what.size();
    }
    out.append(text.substr(at));
    return out;
}

// Adds up the sizes first so that the result is allocated once. The result is a new string, so a
// part may view the very string the caller assigns it to, as GetHalfPotraitImage does with `name`.
std::string Join(std::initializer_list<std::string_view> parts)
{
    size_t size = 0;
    for (std::string_view part : parts)
        size += part.size();
    std::string out;
    out.reserve(size);
    for (std::string_view part : parts)
        out.append(part);
    return out;
}

// The text before the first `separator`, the whole text when it has none.
std::string_view BeforeFirst(std::string_view text, std::string_view separator)
{
    const size_t at = text.find(separator);
    return at == std::string_view::npos ? text : text.substr(0, at);
}

// Only a label for the log, shaped like a folder path; the lookup itself uses the bundle and asset
// names separately.
std::string CharacterLabel(std::string_view bundle, std::string_view name)
{
    return Join({"Characters/", bundle, "/", name});
}

// A bundle asset by name; a miss reports `label`, except for a refused bundle name, which
// the bundle manager has reported already.
template <class T>
std::shared_ptr<const T> FromBundle(std::string_view bundle, std::string_view name, std::string_view label,
                                    bool report = true)
{
    // Starts as Found so that a null asset is still reported unless Find sets Refused.
    Lookup how = Lookup::Found;
    auto asset = AssetBundleManager::Instance().Find<T>(bundle, name, &how);
    if (!asset && report && how != Lookup::Refused)
        LogManager::Log_ResourceNotFound(label);
    return asset;
}

// A lookup that writes no not-found report of its own, for the early steps of a fallback chain,
// where a miss is not yet a failure. It drops the reason for the miss, which is why ReportIfNone
// has to work out a refusal again.
template <class T>
std::shared_ptr<const T> Quiet(std::string_view bundle, std::string_view name)
{
    return AssetBundleManager::Instance().Find<T>(bundle, name);
}

void Report(std::string_view label)
{
    LogManager::Log_ResourceNotFound(label);
}

// Checks that the template exists and wraps its path in an asset with an empty property map; the
// template's content is not read here. The path is taken by value because it is moved into the
// asset.
ResourceLoad::ObjectPtr BuiltInObject(std::string path)
{
    if (!engine::Templates::Exists(path))
    {
        Report(path);
        return nullptr;
    }
    const size_t slash = path.rfind('/');
    // The last path segment becomes the asset's name, "UI/CommonUI/Toast" giving "Toast". It has
    // to be cut out before the path is moved from below.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return std::make_shared<const ObjectAsset>(std::move(name), std::move(path),
                                               std::map<std::string, std::string, std::less<>>{});
}

// Letters, digits, '_' and blanks ("UIAbnormal state"): nothing that separates folders or
// climbs out of one.
bool IsTemplateName(std::string_view name)
{
    // Compares against plain ASCII ranges, so the answer does not change with the locale and bytes
    // above 0x7f are refused. A dot is refused as well, so "Shop.v2" fails just as "../Shop" does.
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](char c)
                                        {
                                            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                                   (c >= '0' && c <= '9') || c == '_' || c == ' ';
                                        });
}

// The name as it can stand in one log line: control characters shown as '?'.
std::string Printable(std::string_view name)
{
    // The cast to unsigned matters where char is signed: bytes of a UTF-8 sequence would be
    // negative there, fall below 0x20 and be turned into '?'.
    std::string out(name);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return out;
}

// A window, dialog or widget template: the name is checked before it reaches a template
// path, and a refusal or a missing template writes one error line beside the usual report.
ResourceLoad::ObjectPtr UITemplate(std::string_view folder, std::string_view name)
{
    const std::string path = Join({folder, name});
    if (!IsTemplateName(name))
    {
        // An empty name is a caller's slip, not a missing resource: no report, only the line.
        if (!name.empty())
            Report(path);
        engine::Log::Error("ResourceLoad: refused the template name \"" + Printable(name) + "\" under " +
                           std::string(folder));
        return nullptr;
    }
    ResourceLoad::ObjectPtr object = BuiltInObject(path);
    if (!object)
        engine::Log::Error("ResourceLoad: no template " + path);
    return object;
}

ResourceLoad::SpritePtr BuiltInSprite(std::string_view folder, std::string_view name)
{
    // An empty name means there is no picture to show, so it gives null without a report. The
    // other built-in helpers treat an empty name the same way.
    if (name.empty())
        return nullptr;
    const std::string path = Join({folder, name});
    auto sprite = Sprite::FromResource(path);
    if (!sprite)
        Report(path);
    return sprite;
}

ResourceLoad::AudioPtr BuiltInAudio(std::string_view folder, std::string_view name)
{
    if (name.empty())
        return nullptr;
    const std::string path = Join({folder, name});
    std::optional<std::filesystem::path> file = engine::Resources::Resolve(path);
    // The backend is asked only when the path resolves to a file, and it gets the bare name beside
    // the full file path. A missing file and a clip that fails to load end in the same report.
    auto clip = file ? engine::audio::AudioBackend::Current().LoadClip(name, *file) : nullptr;
    if (!clip)
        Report(path);
    return clip;
}

std::shared_ptr<const Font> BuiltInFont(std::string_view folder, std::string_view name)
{
    if (name.empty())
        return nullptr;
    const std::string path = Join({folder, name});
    std::optional<std::filesystem::path> file = engine::Resources::Resolve(path);
    // Tries the path as given first, then each extension until one resolves: "Main" under "Fonts/"
    // is looked for as "Fonts/Main", "Fonts/Main.ttf", "Fonts/Main.ttc" and "Fonts/Main.otf". Once
    // `file` is set, the remaining turns do nothing.
    for (const char* extension : {".ttf", ".ttc", ".otf"})
        if (!file)
            file = engine::Resources::Resolve(path + extension);
    if (!file)
    {
        Report(path);
        return nullptr;
    }
    // Records only the name and the file path; the font file is not opened here, so a damaged file
    // goes unnoticed at this point.
    return std::make_shared<const Font>(Font{std::string(name), file->string(), {}});
}

// Looks for a graph under its folder name, then by its bare name. `labelName` is separate from
// `name` because GetSkillMacro shortens the name it looks up but still reports the one it was
// given.
ResourceLoad::TextPtr Macro(std::string_view folder, std::string_view name, std::string_view labelName)
{
    if (name.empty())
        return nullptr;
    // The content keeps each folder's graphs under its folder name, so one name can live in
    // two folders (a skill's graph and its arena form); the folder's own comes first.
    if (auto graph = Quiet<TextAsset>(Name_AssetBundle::macro, Join({folder, name})))
        return graph;
    // The bare name is the last try, so it is the one that reports. For "a" in "5_SkillMacro/pvp/"
    // the lookups are "5_SkillMacro/pvp/a" and then "a", and a miss is logged as
    // "Macro/5_SkillMacro/pvp/a".
    return FromBundle<TextAsset>(Name_AssetBundle::macro, name, Join({"Macro/", folder, labelName}));
}

// Copies the text out, so the caller does not depend on the asset staying loaded. A text that
// exists but is empty comes back as an engaged optional holding "", while an empty name or a
// missing text gives nullopt.
std::optional<std::string> DataText(std::string_view name, std::string_view labelFolder, bool report)
{
    if (name.empty())
        return std::nullopt;
    if (auto text = FromBundle<TextAsset>(Name_AssetBundle::data, name, Join({labelFolder, name}), report))
        return text->text;
    return std::nullopt;
}

// A sprite of an atlas; null when the atlas or its sprite is missing.
ResourceLoad::SpritePtr AtlasSprite(std::string_view bundle, std::string_view atlasName, std::string_view spriteName)
{
    auto atlas = Quiet<SpriteAtlas>(bundle, atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

// The end of a fallback chain: reports `label` unless the bundle manager refused the bundle
// name, which it has reported itself.
ResourceLoad::SpritePtr ReportIfNone(ResourceLoad::SpritePtr sprite, std::string_view bundle, std::string_view label)
{
    const AssetBundleManager& manager = AssetBundleManager::Instance();
    // The silent lookups do not pass on why they failed, so a refusal is recognised from the
    // manager's state: it is initialised, the bundle is not open and the name fails the safety
    // check. A bundle that is already open does not count as refused, whatever its name.
    const bool refused = manager.IsInit() && !manager.IsOpen(bundle) && !AssetBundleManager::IsSafeBundleName(bundle);
    if (!sprite && !refused)
        Report(label);
    return sprite;
}

} // namespace

// Replaces the whole index rather than merging into it, which ends the life of references handed
// out earlier. Until it is called, each image number and skin key reads as "".
void ResourceLoad::SetImageIndex(ImageIndex index)
{
    Index() = std::move(index);
}

// An unknown key gives "" instead of an error. Callers rely on that: GetCharacterIllustImage and
// GetCharacterPotraitImage use an empty number as the test for "not in this table".
const std::string& ResourceLoad::GetValkyrieImageNumber(std::string_view key)
{
    const auto& map = Index().valkyries;
    auto it = map.find(key);
    return it == map.end() ? Empty() : it->second;
}

const std::string& ResourceLoad::GetMonsterImageNumber(std::string_view key)
{
    const auto& map = Index().monsters;
    auto it = map.find(key);
    return it == map.end() ? Empty() : it->second;
}

const std::string& ResourceLoad::GetSkinImageKey(int32_t skin)
{
    // Zero and negative skins stand for the base look and have no key, so the map is not searched.
    if (skin <= 0)
        return Empty();
    const auto& map = Index().skins;
    auto it = map.find(skin);
    return it == map.end() ? Empty() : it->second;
}

ResourceLoad& ResourceLoad::Instance()
{
    static ResourceLoad instance;
    return instance;
}

// ---- Picture names ----

std::string ResourceLoad::GetValkyrie_PieceImageName(std::string_view key)
{
    // With the number "03" for "rin" this gives "piece_ally_rin_03". A key without a number leaves
    // the name ending in "_", and the lookup made with it then decides whether that is a miss.
    return Join({"piece_ally_", key, "_", GetValkyrieImageNumber(key)});
}

std::string ResourceLoad::GetValkyrie_TokenImageName(std::string_view key)
{
    return Join({"token_ally_", key, "_", GetValkyrieImageNumber(key)});
}

namespace
{
// "<prefix>" + key + "_" + N, with the skin key between for a skin of 1 or more.
std::string SkinnedName(std::string_view prefix, std::string_view key, int32_t skin)
{
    // With key "rin", number "03" and skin key "summer" for skin 2, the prefix "potrait_ally_"
    // gives "potrait_ally_rin_summer_03"; skin 0 gives "potrait_ally_rin_03". The number belongs
    // to the character, so it is the same for each skin.
    const std::string& number = ResourceLoad::GetValkyrieImageNumber(key);
    if (skin >= 1)
        return Join({prefix, key, "_", ResourceLoad::GetSkinImageKey(skin), "_", number});
    return Join({prefix, key, "_", number});
}
} // namespace

std::string ResourceLoad::GetValkyrie_FullIllustImageName(std::string_view key, int32_t skin)
{
    return SkinnedName("illustration_full_ally_", key, skin);
}

std::string ResourceLoad::GetValkyrie_IllustImageName(std::string_view key, int32_t skin)
{
    return SkinnedName("illustration_ally_", key, skin);
}

std::string ResourceLoad::GetValkyrie_PotraitImageName(std::string_view key, int32_t skin)
{
    return SkinnedName("potrait_ally_", key, skin);
}

std::string ResourceLoad::GetMonster_IllustImageName(std::string_view key)
{
    return Join({"illustration_enemy_", key, "_", GetMonsterImageNumber(key)});
}

std::string ResourceLoad::GetMonster_PotraitImageName(std::string_view key)
{
    return Join({"potrait_enemy_", key, "_", GetMonsterImageNumber(key)});
}

std::string ResourceLoad::GetNPC_PotraitImageName(std::string_view key)
{
    return Join({"potrait_npc_", key});
}

std::string ResourceLoad::GetNPC_HalfPotraitImageName(std::string_view key)
{
    return Join({"illustration_half_npc_", key});
}

std::string ResourceLoad::GetValkyrie_SpineIllustName(std::string_view key, int32_t skin)
{
    // Unlike the still pictures, this name carries no image number:
    // "illustration_move_ally_rin_summer_normal" with a skin, "illustration_move_ally_rin_normal"
    // without one.
    if (skin > 0)
        return Join({"illustration_move_ally_", key, "_", GetSkinImageKey(skin), "_normal"});
    return Join({"illustration_move_ally_", key, "_normal"});
}

// ---- Bundle names ----

std::string ResourceLoad::GetIconBundleName(std::string_view name)
{
    // Names without "equip" share the one icon bundle. Equipment icons are split by group, the
    // text between the prefix and the last '_': "icon_equip_sword_fire_01" becomes "sword_fire_01"
    // and then "sword_fire". "icon_equip_sword" has no '_' left after stripping and gives "",
    // which GetIcon reports as a miss.
    if (name.find("equip") == std::string_view::npos)
        return std::string(Name_AssetBundle::icons);
    std::string bundle = RemoveAll(name, "icon_equip_");
    const size_t last = bundle.rfind('_');
    return last == std::string::npos ? std::string() : bundle.substr(0, last);
}

std::string ResourceLoad::GetSpineCharacterBundleName(std::string_view name, bool sub)
{
    // "sd_ally_rin_summer" gives "rin", and `sub` plays no part here. BeforeFirst returns a view
    // into the temporary made by RemoveAll, so it must be copied into a string within this same
    // expression.
    if (name.find("sd_ally_") != std::string_view::npos)
        return std::string(BeforeFirst(RemoveAll(name, "sd_ally_"), "_"));
    std::string bundle = RemoveAll(name, "sd_enemy_");
    // With `sub` set, the last part is a variant that lives in its parent's bundle:
    // "sd_enemy_slime_red" gives "slime", and "slime_red" without the flag. A sub name with no '_'
    // left gives an empty bundle name.
    if (sub)
    {
        const size_t last = bundle.rfind('_');
        return last == std::string::npos ? std::string() : bundle.substr(0, last);
    }
    return bundle;
}

std::string ResourceLoad::GetSkillImageBundleName(std::string_view name)
{
    // `rest` is a view into `stripped`, so the stripped string has to stay in a local until the
    // result is copied. "icon_ui_rin_skill_1" becomes "ui_rin_skill_1", then "rin_skill_1", then
    // "rin"; "ui_" is dropped only at the front and only once.
    std::string stripped = RemoveAll(RemoveAll(name, "card_"), "icon_");
    std::string_view rest = stripped;
    if (rest.starts_with("ui_"))
        rest.remove_prefix(3);
    return std::string(BeforeFirst(rest, "_"));
}

std::string ResourceLoad::GetCharacterSkillAudioBundleName(std::string_view name)
{
    // These two prefixes mark sounds kept in the shared audio bundle. GetCharacterSkillAudio
    // compares the result with that bundle's name to choose its log label.
    if (name.starts_with("hit_") || name.starts_with("cd_"))
        return std::string(Name_AssetBundle::audio);
    std::string bundle = RemoveAll(name, "fx_");
    // "_skill_" is looked for first; "_appear" only when there is none.
    if (const size_t skill = bundle.find("_skill_"); skill != std::string::npos)
        bundle.resize(skill);
    else if (const size_t appear = bundle.find("_appear"); appear != std::string::npos)
        bundle.resize(appear);
    // Matters mostly for names without a skill or appear marker: "fx_rin_hit" gives "rin". A name
    // such as "rin_win" matches no rule and is returned whole as the bundle name.
    return RemoveAll(bundle, "_hit");
}

// Gives two guesses because the name alone does not tell where the character part ends. For
// "voice_dark_rin_ingame_1" the first is "dark" and the second "dark_rin"; for
// "voice_fx_hit_rin_skill_1" they are "fx" and "rin".
std::pair<std::string, std::string> ResourceLoad::GetCharacterVoiceAudioBundleNames(std::string_view name)
{
    std::string first(BeforeFirst(RemoveAll(name, "voice_"), "_"));
    std::string second = RemoveAll(RemoveAll(RemoveAll(name, "voice_"), "fx_"), "hit_");
    bool cut = false;
    // The plain "_" has to come last, as it would match in front of the longer markers. `cut` lets
    // only the first matching marker shorten the name; without it "dark_rin", already cut at
    // "_ingame", would be cut again to "dark".
    for (std::string_view marker : {"_ingame", "_skill", "_appear", "_"})
    {
        if (const size_t at = second.find(marker); !cut && at != std::string::npos)
        {
            second.resize(at);
            cut = true;
        }
    }
    return {std::move(first), std::move(second)};
}

// ---- Built-in resources ----

ResourceLoad::ObjectPtr ResourceLoad::GetObject(std::string_view name)
{
    return name.empty() ? nullptr : BuiltInObject(std::string(name));
}

ResourceLoad::TextPtr ResourceLoad::GetMaterial(std::string_view name)
{
    if (name.empty())
        return nullptr;
    // Here `name` is the whole resource path, used unchanged for loading, for the report and as
    // the asset's name.
    std::optional<std::string> text = engine::Resources::LoadText(name);
    if (!text)
    {
        Report(name);
        return nullptr;
    }
    return std::make_shared<const TextAsset>(TextAsset{std::string(name), std::move(*text)});
}

ResourceLoad::ObjectPtr ResourceLoad::GetSubUI(std::string_view name)
{
    return UITemplate("UI/SubUI/", name);
}

ResourceLoad::ObjectPtr ResourceLoad::GetUI(std::string_view name)
{
    return UITemplate("UI/", name);
}

ResourceLoad::ObjectPtr ResourceLoad::GetCommonUI(std::string_view name)
{
    return UITemplate("UI/CommonUI/", name);
}

ResourceLoad::ObjectPtr ResourceLoad::GetEventUI(std::string_view name)
{
    return UITemplate("UI/SubUI/EventUI/", name);
}

ResourceLoad::ObjectPtr ResourceLoad::GetUIResource(std::string_view name)
{
    return name.empty() ? nullptr : BuiltInObject(Join({"UIResource/", name}));
}

ResourceLoad::SpritePtr ResourceLoad::GetUIResourceImage(std::string_view name)
{
    return BuiltInSprite("UIResource/", name);
}

ResourceLoad::ObjectPtr ResourceLoad::GetBackground(std::string_view name)
{
    // Piece names come from the downloaded background list: checked like template names.
    return name.empty() ? nullptr : UITemplate("Backgrounds/", name);
}

ResourceLoad::ObjectPtr ResourceLoad::GetLobbyBackground(std::string_view name)
{
    return name.empty() ? nullptr : BuiltInObject(Join({"LobbyBackgrounds/", name}));
}

ResourceLoad::SpritePtr ResourceLoad::GetLobbyBackgroundThumbnail(std::string_view name)
{
    return BuiltInSprite("LobbyBackgrounds/Thumbnail/", name);
}

std::shared_ptr<const SpriteAtlas> ResourceLoad::GetLobbyBackgroundSpriteAtlas(std::string_view name)
{
    if (name.empty())
        return nullptr;
    const std::string folder = "LobbyBackgrounds/Images/";
    const std::string path = folder + std::string(name);
    // Every part of a wallpaper asks for the wallpaper's atlas: while one holds it, the
    // others get the same one instead of reading its pictures again. Kept by the file it
    // was read from, so another resource root reads its own.
    static std::map<std::filesystem::path, std::weak_ptr<const SpriteAtlas>> held;
    const std::optional<std::filesystem::path> file = engine::Resources::Resolve(path + ".spriteatlas");
    if (file)
    {
        // The map holds weak pointers, so it does not keep an atlas in memory by itself. An entry
        // whose atlas has been released is erased, and the atlas is then read again below.
        auto it = held.find(*file);
        if (it != held.end())
        {
            if (auto atlas = it->second.lock())
                return atlas;
            held.erase(it);
        }
    }
    std::optional<std::string> text = engine::Resources::LoadText(path + ".spriteatlas");
    // Exceptions are turned off in the parse, so malformed text gives a discarded value instead of
    // throwing. Missing text, bad JSON and a root that is not an object thus all reach list.end()
    // on the next line and share one report.
    const nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    auto sprites = list.is_object() ? list.find("sprites") : list.end();
    if (sprites == list.end() || !sprites->is_array())
    {
        Report(path);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = std::string(name);
    // Each entry is a picture name inside the same folder, so "sky" loads
    // "LobbyBackgrounds/Images/sky". Entries that are not strings and pictures that do not load
    // are skipped without a report here, so the atlas can hold fewer sprites than the list names,
    // or none.
    for (const auto& sprite : *sprites)
        if (sprite.is_string())
            if (auto loaded = Sprite::FromResource(folder + sprite.get<std::string>()))
                atlas->sprites.push_back(std::move(loaded));
    // Without a resolved file there is no key to store the atlas under, so it is returned but not
    // shared with later callers.
    if (file)
        held[*file] = atlas;
    return atlas;
}

ResourceLoad::SpritePtr ResourceLoad::GetStoryChapterImage(std::string_view name)
{
    return BuiltInSprite("StoryImages/ChapterList/", name);
}

ResourceLoad::SpritePtr ResourceLoad::GetStoryMissionImage(std::string_view name)
{
    return BuiltInSprite("StoryImages/MissionList/", name);
}

ResourceLoad::SpritePtr ResourceLoad::GetStoryBackgroundImage(std::string_view name)
{
    return BuiltInSprite("StoryImages/Backgrounds/", name);
}

ResourceLoad::AudioPtr ResourceLoad::GetBGM(std::string_view name)
{
    return BuiltInAudio("BGM/", name);
}

ResourceLoad::AudioPtr ResourceLoad::GetBGM_Local(std::string_view name)
{
    return BuiltInAudio("BGM_Local/", name);
}

ResourceLoad::AudioPtr ResourceLoad::GetCharacterLogoVoiceAudio(std::string_view name)
{
    return BuiltInAudio("Audios_Logo/", name);
}

std::shared_ptr<const Font> ResourceLoad::GetFont(std::string_view name)
{
    return BuiltInFont("Fonts/", name);
}

ResourceLoad::ObjectPtr ResourceLoad::GetHaxCharacter()
{
    return BuiltInObject("HaxCharacter/sd_special_cd_hax");
}

std::shared_ptr<const Font> ResourceLoad::GetTMPFontAsset(std::string_view name, bool forceResources)
{
    if (name.empty())
        return nullptr;
    // The flag chooses one source or the other: the built-in folder or the bundle. Neither falls
    // back to the other.
    if (forceResources)
        return BuiltInFont("TextMesh/", name);
    return FromBundle<Font>(Name_AssetBundle::textmesh, name, Join({"TextMesh/", name}));
}

// ---- Fixed bundles ----

ResourceLoad::SpritePtr ResourceLoad::GetIcon(std::string_view name)
{
    if (name.empty())
        return nullptr;
    const std::string bundle = GetIconBundleName(name);
    // An equipment name that yields no bundle is reported here and ends the call before any bundle
    // lookup.
    if (bundle.empty())
    {
        Report(Join({"Icons/", name}));
        return nullptr;
    }
    return FromBundle<Sprite>(bundle, name, Join({"Icons/", name}));
}

ResourceLoad::AudioPtr ResourceLoad::GetFxAudio(std::string_view name)
{
    if (name.empty())
        return nullptr;
    return FromBundle<engine::audio::AudioClip>(Name_AssetBundle::audio, name, Join({"Audios/", name}));
}

ResourceLoad::AudioPtr ResourceLoad::FindSharedAudio(std::string_view name)
{
    // Searches the same bundle as GetFxAudio, but a sound that is not there gives null with no
    // report from here, so a caller can use it to probe.
    if (name.empty())
        return nullptr;
    return Quiet<engine::audio::AudioClip>(Name_AssetBundle::audio, name);
}

ResourceLoad::ObjectPtr ResourceLoad::GetProjectile(std::string_view name)
{
    if (name.empty())
        return nullptr;
    return FromBundle<ObjectAsset>(Name_AssetBundle::projectile, name, Join({"Projectile/", name}));
}

ResourceLoad::ObjectPtr ResourceLoad::GetFx(std::string_view name)
{
    return FromBundle<ObjectAsset>(Name_AssetBundle::fx, name, Join({"Fx/", name}));
}

ResourceLoad::ObjectPtr ResourceLoad::GetUIBundleObject(std::string_view name)
{
    if (name.empty())
        return nullptr;
    // Objects in the bundle are looked up by their last path segment, "popup/Reward" being
    // searched as "Reward", while the report keeps the full name. Two objects that differ only in
    // folder would therefore resolve to the same asset name.
    const size_t slash = name.rfind('/');
    const std::string_view asset = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return FromBundle<ObjectAsset>(Name_AssetBundle::uibundle, asset, Join({"UIBundle/", name}));
}

ResourceLoad::SpritePtr ResourceLoad::GetUIBundleImage(std::string_view name)
{
    if (name.empty())
        return nullptr;
    return FromBundle<Sprite>(Name_AssetBundle::uibundle, name, Join({"UIBundle/", name}));
}

// ---- Graphs ----

ResourceLoad::TextPtr ResourceLoad::GetSkillMacro(std::string_view name)
{
    // Drops the text up to the first '/', so "rin/skill_1" is searched as "5_SkillMacro/skill_1"
    // and then "skill_1". The full name is still passed on for the label,
    // "Macro/5_SkillMacro/rin/skill_1".
    const size_t slash = name.find('/');
    return Macro("5_SkillMacro/", slash == std::string_view::npos ? name : name.substr(slash + 1), name);
}

ResourceLoad::TextPtr ResourceLoad::GetPvPSkillMacro(std::string_view name)
{
    return Macro("5_SkillMacro/pvp/", name, name);
}

ResourceLoad::TextPtr ResourceLoad::GetTurnCheckMacro(std::string_view name)
{
    return Macro("9_PatternDirectionMacro/", name, name);
}

ResourceLoad::TextPtr ResourceLoad::GetCharacterAIMacro(std::string_view name)
{
    return Macro("8_CharacterAIMacro/", name, name);
}

ResourceLoad::TextPtr ResourceLoad::GetAppearDirectionMacro(std::string_view name)
{
    return Macro("7_AppearDirectionMacro/", name, name);
}

ResourceLoad::TextPtr ResourceLoad::GetSkillInfoMacro(std::string_view name)
{
    return Macro("3_Direction Data/", name, name);
}

// ---- Data texts ----

std::optional<std::string> ResourceLoad::GetTableData(std::string_view name)
{
    return DataText(name, "Data/TableData/", true);
}

std::optional<std::string> ResourceLoad::GetSkillSoundData(std::string_view name)
{
    // A miss is not reported, so the label folder is left empty because nothing prints it.
    return DataText(name, {}, false);
}

std::optional<std::string> ResourceLoad::GetSlangList(std::string_view name)
{
    return DataText(name, "Data/Slang/", true);
}

std::string ResourceLoad::GetScriptData(std::string_view name)
{
    // Flattens the optional: an empty name, a missing script and an empty script all come back as
    // "". The callers of the two functions below get the same.
    return DataText(name, "Data/StoryData/ScriptData/", true).value_or(std::string());
}

std::string ResourceLoad::LoadStoryCharacterPosition(std::string_view name)
{
    return DataText(name, "Data/StoryData/CharacterPosition/", true).value_or(std::string());
}

std::string ResourceLoad::GetBackgroundList()
{
    return DataText("BackgroundList", "Data/", true).value_or(std::string());
}

std::vector<ResourceLoad::TextPtr> ResourceLoad::GetFxDatas()
{
    return AssetBundleManager::Instance().LoadAll<TextAsset>(Name_AssetBundle::data, "fx");
}

std::vector<ResourceLoad::TextPtr> ResourceLoad::GetScenarioDatas()
{
    auto texts = AssetBundleManager::Instance().LoadAll<TextAsset>(Name_AssetBundle::data, "scenariodata");
    // An empty scenario list is logged as a miss, whereas GetFxDatas hands back an empty list
    // without a report.
    if (texts.empty())
        Report("Data/StoryData/ScenarioData/");
    return texts;
}

// ---- Character bundles ----

ResourceLoad::ObjectPtr ResourceLoad::GetSpineCharacter(std::string_view name, bool sub)
{
    if (name.empty())
        return nullptr;
    const std::string bundle = GetSpineCharacterBundleName(name, sub);
    return FromBundle<ObjectAsset>(bundle, name, CharacterLabel(bundle, name));
}

std::shared_ptr<const engine::skeleton::SkeletonData> ResourceLoad::GetCharacterSkeletion(std::string_view name,
                                                                                         bool sub)
{
    if (name.empty())
        return nullptr;
    const std::string bundle = GetSpineCharacterBundleName(name, sub);
    // The skeleton sits in the same bundle as the character object, under the full name plus a
    // suffix: "sd_ally_rin" is looked up as "sd_ally_rin_SkeletonData" in bundle "rin". The bundle
    // name is derived from the original name, before the suffix is added.
    const std::string data = Join({name, "_SkeletonData"});
    return FromBundle<engine::skeleton::SkeletonData>(bundle, data, CharacterLabel(bundle, data));
}

ResourceLoad::SpritePtr ResourceLoad::GetSkillImage(std::string_view name)
{
    if (name.empty())
        return nullptr;
    // Puppet and enemy skills have no character bundle to derive, so they follow the icon rules
    // and are reported under "Icons/".
    if (name.find("puppet") != std::string_view::npos || name.find("enemy") != std::string_view::npos)
        return GetIcon(name);
    const std::string bundle = GetSkillImageBundleName(name);
    return FromBundle<Sprite>(bundle, name, CharacterLabel(bundle, name));
}

ResourceLoad::AudioPtr ResourceLoad::GetCharacterSkillAudio(std::string_view name)
{
    if (name.empty())
        return nullptr;
    const std::string bundle = GetCharacterSkillAudioBundleName(name);
    const std::string label =
        bundle == Name_AssetBundle::audio ? Join({"Audios/", name}) : CharacterLabel(bundle, name);
    return FromBundle<engine::audio::AudioClip>(bundle, name, label);
}

ResourceLoad::AudioPtr ResourceLoad::GetCharacterVoiceAudio(std::string_view name)
{
    if (name.empty())
        return nullptr;
    const auto [first, second] = GetCharacterVoiceAudioBundleNames(name);
    // Tries both guessed bundles silently and then the NPC bundle, the only step that reports. The
    // label names the first guess even though the last lookup was made in the NPC bundle.
    if (auto clip = Quiet<engine::audio::AudioClip>(first, name))
        return clip;
    if (auto clip = Quiet<engine::audio::AudioClip>(second, name))
        return clip;
    return FromBundle<engine::audio::AudioClip>(Name_AssetBundle::npc, name, CharacterLabel(first, name));
}

ResourceLoad::SpritePtr ResourceLoad::GetValkyriePieceImage(std::string_view key)
{
    if (key.empty())
        return nullptr;
    const std::string name = GetValkyrie_PieceImageName(key);
    // The character key serves as the bundle name too, so no name rule is needed to find the
    // bundle.
    return FromBundle<Sprite>(key, name, CharacterLabel(key, name));
}

ResourceLoad::SpritePtr ResourceLoad::GetValkyrieTokenImage(std::string_view key)
{
    if (key.empty())
        return nullptr;
    const std::string name = GetValkyrie_TokenImageName(key);
    return FromBundle<Sprite>(key, name, CharacterLabel(key, name));
}

ResourceLoad::SpritePtr ResourceLoad::GetCharacterFullIllustImage(std::string_view key, int32_t skin)
{
    if (key.empty())
        return nullptr;
    const std::string atlas = GetValkyrie_FullIllustImageName(key, skin);
    // The picture is one sprite inside an atlas of the same name, for example
    // "illustration_full_ally_rin_03_body" in "illustration_full_ally_rin_03". The report names
    // the atlas, not the sprite.
    return ReportIfNone(AtlasSprite(key, atlas, atlas + "_body"), key, CharacterLabel(key, atlas));
}

ResourceLoad::SpritePtr ResourceLoad::GetCharacterEmotionImage(std::string_view key, std::string_view emotion)
{
    if (key.empty())
        return nullptr;
    // Emotions are looked up in the base look's atlas, hence skin 0. An empty emotion asks for the
    // sprite named exactly like the atlas, not for the "_body" one.
    const std::string atlas = GetValkyrie_FullIllustImageName(key, 0);
    const std::string sprite = emotion.empty() ? atlas : Join({atlas, "_", emotion});
    return ReportIfNone(AtlasSprite(key, atlas, sprite), key, CharacterLabel(key, sprite));
}

ResourceLoad::SpritePtr ResourceLoad::GetCharacterIllustImage(std::string_view key, int32_t skin)
{
    if (key.empty())
        return nullptr;
    // A key without a valkyrie number is treated as a monster, and `skin` is then ignored. The
    // image index must be set first, or each key takes the monster path.
    const std::string name = GetValkyrieImageNumber(key).empty() ? GetMonster_IllustImageName(key)
                                                                 : GetValkyrie_IllustImageName(key, skin);
    return FromBundle<Sprite>(key, name, CharacterLabel(key, name));
}

ResourceLoad::SpritePtr ResourceLoad::GetCharacterPotraitImage(std::string_view key, int32_t skin)
{
    if (key.empty())
        return nullptr;
    // The order decides between the tables: a key with numbers in both counts as a valkyrie. A key
    // in neither is taken for an NPC, whose portraits share one bundle instead of having one per
    // key, so with no index set all keys end up there.
    if (!GetValkyrieImageNumber(key).empty())
    {
        const std::string name = GetValkyrie_PotraitImageName(key, skin);
        return FromBundle<Sprite>(key, name, CharacterLabel(key, name));
    }
    if (!GetMonsterImageNumber(key).empty())
    {
        const std::string name = GetMonster_PotraitImageName(key);
        return FromBundle<Sprite>(key, name, CharacterLabel(key, name));
    }
    const std::string name = GetNPC_PotraitImageName(key);
    return FromBundle<Sprite>(Name_AssetBundle::npc, name, CharacterLabel(Name_AssetBundle::npc, name));
}

ResourceLoad::ObjectPtr ResourceLoad::GetCharacterSpineIllustImage(std::string_view key, int32_t skin)
{
    if (key.empty())
        return nullptr;
    // A miss under the ally name is silent, and the NPC form of the name is then tried in the same
    // bundle. When both fail, only the NPC name appears in the report.
    if (auto illustration = Quiet<ObjectAsset>(key, GetValkyrie_SpineIllustName(key, skin)))
        return illustration;
    return GetNPCSpineIllustImage(key);
}

ResourceLoad::ObjectPtr ResourceLoad::GetNPCSpineIllustImage(std::string_view key)
{
    if (key.empty())
        return nullptr;
    const std::string name = Join({"illustration_move_npc_", key, "_normal"});
    return FromBundle<ObjectAsset>(key, name, CharacterLabel(key, name));
}

ResourceLoad::SpritePtr ResourceLoad::GetHalfPotraitImage(std::string_view key, std::string_view emotion)
{
    if (key.empty())
        return nullptr;
    std::string name = GetNPC_HalfPotraitImageName(key);
    // The word "none" counts as no emotion, just like an empty string, and leaves the plain
    // picture name.
    if (!emotion.empty() && emotion != "none")
        name = Join({name, "_", emotion});
    return FromBundle<Sprite>(Name_AssetBundle::npc, name, CharacterLabel(Name_AssetBundle::npc, name));
}

ResourceLoad::SpritePtr ResourceLoad::GetNPCCharacterImage(std::string_view name)
{
    if (name.empty())
        return nullptr;
    const std::string sprite = Join({"illustration_full_npc_", name});
    // A picture stored on its own wins over one packed in an atlas; only when it is absent is the
    // "_body" sprite of the atlas tried.
    if (auto found = Quiet<Sprite>(Name_AssetBundle::npc, sprite))
        return found;
    return ReportIfNone(AtlasSprite(Name_AssetBundle::npc, sprite, sprite + "_body"), Name_AssetBundle::npc,
                        CharacterLabel(Name_AssetBundle::npc, sprite));
}

ResourceLoad::SpritePtr ResourceLoad::GetEmotionNPCCharacterImage(std::string_view name, std::string_view emotion)
{
    if (name.empty())
        return nullptr;
    const std::string atlas = Join({"illustration_full_npc_", name});
    const std::string sprite = emotion.empty() ? atlas : Join({atlas, "_", emotion});
    // The full sprite name, emotion included, is tried as a picture of its own first. The atlas is
    // searched next under the name without the emotion, since one atlas holds the different
    // emotions of an NPC.
    if (auto found = Quiet<Sprite>(Name_AssetBundle::npc, sprite))
        return found;
    return ReportIfNone(AtlasSprite(Name_AssetBundle::npc, atlas, sprite), Name_AssetBundle::npc,
                        CharacterLabel(Name_AssetBundle::npc, sprite));
}

// ---- Data folder ----

void ResourceLoad::SetDataFolder(std::filesystem::path folder)
{
    // The folder is switched before the data bundle is dropped, so that a later request for the
    // bundle is made with the new folder already in place. Only the data bundle is unloaded here.
    AssetBundleManager::Instance().SetDataFolder(std::move(folder));
    AssetBundleManager::Instance().UnloadAssetBunlde(Name_AssetBundle::data);
}

void ResourceLoad::SetDataBundle(std::shared_ptr<engine::AssetBundle> bundle)
{
    // Registers the bundle under the name that the data getters ask for, so table, script and
    // scenario requests go to it without any change in those getters.
    AssetBundleManager::Instance().Adopt(std::string(Name_AssetBundle::data), std::move(bundle));
}
