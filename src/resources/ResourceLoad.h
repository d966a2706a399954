#pragma once
// Resource lookup: every image, sound, template, font, graph and data text by name.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resources/BundleAsset.h"

namespace engine
{
class AssetBundle;
namespace skeleton
{
class SkeletonData;
}
} // namespace engine

/// The one place that turns a resource name into a location: a path of the built-in
/// resource folder, or an asset of a downloaded bundle whose name it derives from the
/// resource name (AssetBundleManager opens the bundles).
///
/// An empty name gives none at once, unless an operation says otherwise. A lookup that
/// finds nothing gives none (or the text an operation names) and reports the resource's
/// place ("UI/" + name, "Characters/" + bundle + "/" + name, "Macro/5_SkillMacro/" + name,
/// ...) to the resource-not-found log channel; a fallback chain reports once, at its end.
///
/// Image numbers and skin keys come from an index the table manager rebuilds whenever the
/// tables load, so a picture name costs two hash lookups, not a table scan.
class ResourceLoad
{
public:
    using SpritePtr = std::shared_ptr<const Sprite>;
    using ObjectPtr = std::shared_ptr<const ObjectAsset>;
    using AudioPtr = std::shared_ptr<const engine::audio::AudioClip>;
    using TextPtr = std::shared_ptr<const TextAsset>;

    /// Heroine and monster image numbers by image key (first row of each key), and skin
    /// image keys by skin id.
    struct ImageIndex
    {
        /// Finds a key given as a view without building a string of it.
        struct KeyHash
        {
            using is_transparent = void;
            size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
        };
        using ByKey = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;
        ByKey valkyries;
        ByKey monsters;
        std::unordered_map<int32_t, std::string> skins;
    };
    static void SetImageIndex(ImageIndex index);
    /// N(key): the heroine's `image_id`, empty when no heroine has the key.
    static const std::string& GetValkyrieImageNumber(std::string_view key);
    /// M(key): the monster's `image_id`, empty when no monster has the key.
    static const std::string& GetMonsterImageNumber(std::string_view key);
    /// S(skin): the skin's `image_key` for a skin above 0 with a row; empty otherwise.
    static const std::string& GetSkinImageKey(int32_t skin);

    /// The one instance, for the two instance forms.
    static ResourceLoad& Instance();

    // Picture names of heroines, monsters and NPCs.
    static std::string GetValkyrie_PieceImageName(std::string_view key);
    static std::string GetValkyrie_TokenImageName(std::string_view key);
    static std::string GetValkyrie_FullIllustImageName(std::string_view key, int32_t skin);
    static std::string GetValkyrie_IllustImageName(std::string_view key, int32_t skin);
    static std::string GetValkyrie_PotraitImageName(std::string_view key, int32_t skin);
    static std::string GetMonster_IllustImageName(std::string_view key);
    static std::string GetMonster_PotraitImageName(std::string_view key);
    static std::string GetNPC_PotraitImageName(std::string_view key);
    static std::string GetNPC_HalfPotraitImageName(std::string_view key);
    /// The animated illustration's object name: "illustration_move_ally_" + key (+ "_" + S) +
    /// "_normal".
    static std::string GetValkyrie_SpineIllustName(std::string_view key, int32_t skin);

    // The bundle a name leads to (empty when the name lacks the separator a rule cuts at).
    static std::string GetIconBundleName(std::string_view name);
    static std::string GetSpineCharacterBundleName(std::string_view name, bool sub);
    static std::string GetSkillImageBundleName(std::string_view name);
    static std::string GetCharacterSkillAudioBundleName(std::string_view name);
    /// The first two bundles `GetCharacterVoiceAudio` tries, in order.
    static std::pair<std::string, std::string> GetCharacterVoiceAudioBundleNames(std::string_view name);

    // Built-in resources.
    static ObjectPtr GetObject(std::string_view name);
    ObjectPtr LoadObject(std::string_view name) const { return GetObject(name); }
    static TextPtr GetMaterial(std::string_view name);
    /// The template of a window ("UI/" + name), a dialog ("UI/SubUI/" + name) or a shared
    /// widget ("UI/CommonUI/" + name) of the template registry. Null, with one error line, for
    /// a name that could leave its folder (empty, or anything but letters, digits, '_' and
    /// blanks) and for a missing template.
    static ObjectPtr GetSubUI(std::string_view name);
    static ObjectPtr GetUI(std::string_view name);
    static ObjectPtr GetCommonUI(std::string_view name);
    /// An event window panel ("UI/SubUI/EventUI/" + name), under the same name check.
    static ObjectPtr GetEventUI(std::string_view name);
    static ObjectPtr GetUIResource(std::string_view name);
    static SpritePtr GetUIResourceImage(std::string_view name);
    static ObjectPtr GetBackground(std::string_view name);
    static ObjectPtr GetLobbyBackground(std::string_view name);
    static SpritePtr GetLobbyBackgroundThumbnail(std::string_view name);
    static std::shared_ptr<const SpriteAtlas> GetLobbyBackgroundSpriteAtlas(std::string_view name);
    static SpritePtr GetStoryChapterImage(std::string_view name);
    static SpritePtr GetStoryMissionImage(std::string_view name);
    static SpritePtr GetStoryBackgroundImage(std::string_view name);
    static AudioPtr GetBGM(std::string_view name);
    static AudioPtr GetBGM_Local(std::string_view name);
    static AudioPtr GetCharacterLogoVoiceAudio(std::string_view name);
    static std::shared_ptr<const Font> GetFont(std::string_view name);
    static ObjectPtr GetHaxCharacter();
    static std::shared_ptr<const Font> GetTMPFontAsset(std::string_view name, bool forceResources);

    // Fixed bundles.
    static SpritePtr GetIcon(std::string_view name);
    static AudioPtr GetFxAudio(std::string_view name);
    /// The clip of the shared bundle "audio" by that name; reports nothing when missing.
    static AudioPtr FindSharedAudio(std::string_view name);
    static ObjectPtr GetProjectile(std::string_view name);
    /// Also looked up for an empty name (and reported).
    static ObjectPtr GetFx(std::string_view name);
    static ObjectPtr GetUIBundleObject(std::string_view name);
    static SpritePtr GetUIBundleImage(std::string_view name);

    // Graph assets of the bundle "macro", by the folders of the content's graphs.
    static TextPtr GetSkillMacro(std::string_view name);
    static TextPtr GetPvPSkillMacro(std::string_view name);
    static TextPtr GetTurnCheckMacro(std::string_view name);
    static TextPtr GetCharacterAIMacro(std::string_view name);
    static TextPtr GetAppearDirectionMacro(std::string_view name);
    static TextPtr GetSkillInfoMacro(std::string_view name);

    // Data texts of the bundle "data".
    /// A table file's text as stored (still enciphered).
    static std::optional<std::string> GetTableData(std::string_view name);
    /// Reports nothing when missing.
    static std::optional<std::string> GetSkillSoundData(std::string_view name);
    static std::optional<std::string> GetSlangList(std::string_view name);
    /// "" when missing.
    static std::string GetScriptData(std::string_view name);
    static std::string LoadStoryCharacterPosition(std::string_view name);
    static std::string GetBackgroundList();
    /// Every text in a folder "fx"; reports nothing.
    static std::vector<TextPtr> GetFxDatas();
    static std::vector<TextPtr> GetScenarioDatas();

    // Character bundles.
    static ObjectPtr GetSpineCharacter(std::string_view name, bool sub);
    ObjectPtr LoadSpineCharacter(std::string_view name) const { return GetSpineCharacter(name, false); }
    static std::shared_ptr<const engine::skeleton::SkeletonData> GetCharacterSkeletion(std::string_view name,
                                                                                        bool sub);
    static SpritePtr GetSkillImage(std::string_view name);
    static AudioPtr GetCharacterSkillAudio(std::string_view name);
    static AudioPtr GetCharacterVoiceAudio(std::string_view name);
    static SpritePtr GetValkyriePieceImage(std::string_view key);
    static SpritePtr GetValkyrieTokenImage(std::string_view key);
    static SpritePtr GetCharacterFullIllustImage(std::string_view key, int32_t skin);
    static SpritePtr GetCharacterEmotionImage(std::string_view key, std::string_view emotion);
    static SpritePtr GetCharacterIllustImage(std::string_view key, int32_t skin);
    static SpritePtr GetCharacterPotraitImage(std::string_view key, int32_t skin);
    static ObjectPtr GetCharacterSpineIllustImage(std::string_view key, int32_t skin);
    static ObjectPtr GetNPCSpineIllustImage(std::string_view key);
    static SpritePtr GetHalfPotraitImage(std::string_view key, std::string_view emotion);
    static SpritePtr GetNPCCharacterImage(std::string_view name);
    static SpritePtr GetEmotionNPCCharacterImage(std::string_view name, std::string_view emotion);

    /// The application's data folder, where the downloaded bundles lie (empty: the engine's
    /// persistent data path); closes the bundles opened from the old one.
    static void SetDataFolder(std::filesystem::path folder);

    /// Uses `bundle` as the bundle "data" (a null bundle drops the kept one, and the next use
    /// opens the file in the data folder again).
    static void SetDataBundle(std::shared_ptr<engine::AssetBundle> bundle);
};
