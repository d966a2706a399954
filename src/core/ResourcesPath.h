#pragma once
// Built-in resource folders.
// Tables, the server and asset names use these values: keep them exactly as listed.

#include <string_view>

/// Folder prefixes of built-in resources.
struct ResourcesPath
{
    static constexpr std::string_view Stage = "Stage/";
    static constexpr std::string_view Characters = "Characters/";
    static constexpr std::string_view CharactersMaterials = "Characters/Materials/";
    static constexpr std::string_view Weapon = "Weapon/";
    static constexpr std::string_view Effects = "Effects/";
    static constexpr std::string_view StageObjects = "StageObjects/";
    static constexpr std::string_view PlayBuffIcon = "PlayBuffIcon/";
    static constexpr std::string_view ItemIcon = "ItemIcon/";
    static constexpr std::string_view Item = "Item/";
    static constexpr std::string_view HeroIcon = "HeroIcon/";
    static constexpr std::string_view SkillIcon = "SkillIcon/";
    static constexpr std::string_view SkillEffect = "SkillEffect/";
    static constexpr std::string_view StageItemEffect = "StageItemEffect/";
    static constexpr std::string_view TreasureIcon = "TreasureIcon/";
    static constexpr std::string_view ExplorationIcon = "ExplorationIcon/";
};
