#pragma once
// The skeletal models of battle units, from the resource folder.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{
class GameObject;
}

/// Loads the figures that battle units show. A figure is an object carrying a skeletal
/// animation made from the data "<name>_SkeletonData" of the built-in folder
/// "Characters/<bundle>/" or, failing that, of the asset bundle <bundle>; the bundle comes
/// from the name: for "sd_ally_" names the part after the prefix up to the next '_', for
/// "sd_enemy_" names the name without the prefix, cut at its last '_' for a sub-model.
class BattleUnitResources
{
public:
    static constexpr std::string_view HaxCharacterPath = "HaxCharacter/sd_special_cd_hax";

    /// A new figure object under `parent`, or null (nothing created) for an empty name or
    /// missing data.
    static engine::GameObject* GetSpineCharacter(std::string_view resourceName, bool sub, engine::GameObject* parent);
    static engine::GameObject* LoadSpineCharacter(std::string_view resourceName, engine::GameObject* parent)
    {
        return GetSpineCharacter(resourceName, false, parent);
    }
    /// The hex model "HaxCharacter/sd_special_cd_hax", or null when it is missing.
    static engine::GameObject* GetHaxCharacter(engine::GameObject* parent);
    /// The image key of the skin row of a skin id above 0; empty for 0 or an id without a row.
    static std::string GetSkinImageKey(int32_t skin);
    /// The bundle folder of a figure name (see the class comment); empty for other names.
    static std::string BundleName(std::string_view resourceName, bool sub);
};
