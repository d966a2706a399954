/*
 * Builds the skeleton-animated figure objects of battle units and looks up skin image keys. A
 * figure's resource name yields a bundle name, the two together locate its skeleton data, and the
 * data becomes a new object under the given parent. A name or data that cannot be resolved ends in
 * a null pointer or an empty string, so callers must check the result.
 */
#include "battle/BattleUnitResources.h"

#include "resources/AssetBundleManager.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"

namespace
{

constexpr std::string_view AllyPrefix = "sd_ally_";
constexpr std::string_view EnemyPrefix = "sd_enemy_";

engine::GameObject* MakeFigure(std::string_view name, std::shared_ptr<const engine::skeleton::SkeletonData> data,
                               engine::GameObject* parent)
{
    // Checked before the object is created, so a failed load leaves no empty child under the
    // parent.
    if (!data)
        return nullptr;
    engine::GameObject* object = engine::GameObject::Create(std::string(name), parent);
    object->AddComponent<engine::skeleton::SkeletonAnimation>()->Initialize(std::move(data));
    return object;
}

} // namespace

std::string BattleUnitResources::BundleName(std::string_view resourceName, bool sub)
{
    if (resourceName.starts_with(AllyPrefix))
    {
        // Keeps the part up to the next underscore: "sd_ally_12_3" gives "12". Without a further
        // underscore the whole rest is kept.
        const std::string_view rest = resourceName.substr(AllyPrefix.size());
        return std::string(rest.substr(0, rest.find('_')));
    }
    if (resourceName.starts_with(EnemyPrefix))
    {
        // With `sub` only the last underscore part is dropped: "sd_enemy_blob_big_2" gives
        // "blob_big", otherwise "blob_big_2".
        std::string_view rest = resourceName.substr(EnemyPrefix.size());
        if (sub)
            if (const size_t cut = rest.rfind('_'); cut != std::string_view::npos)
                rest = rest.substr(0, cut);
        return std::string(rest);
    }
    // GetSpineCharacter takes this empty name as no figure.
    return {};
}

engine::GameObject* BattleUnitResources::GetSpineCharacter(std::string_view resourceName, bool sub,
                                                           engine::GameObject* parent)
{
    const std::string bundle = BundleName(resourceName, sub);
    if (resourceName.empty() || bundle.empty())
        return nullptr;
    const std::string dataName = std::string(resourceName) + "_SkeletonData";
    // A figure of the built-in folder comes first; the content pack ships none there but
    // puts every figure in its character's bundle.
    std::shared_ptr<const engine::skeleton::SkeletonData> data =
        engine::skeleton::SkeletonData::Load("Characters/" + bundle + "/" + dataName);
    if (!data)
        data = AssetBundleManager::Instance().Find<engine::skeleton::SkeletonData>(bundle, dataName);
    return MakeFigure(resourceName, std::move(data), parent);
}

engine::GameObject* BattleUnitResources::GetHaxCharacter(engine::GameObject* parent)
{
    // Unlike GetSpineCharacter, this has no bundle to fall back on.
    return MakeFigure("sd_special_cd_hax",
                      engine::skeleton::SkeletonData::Load(std::string(HaxCharacterPath) + "_SkeletonData"), parent);
}

std::string BattleUnitResources::GetSkinImageKey(int32_t skin)
{
    if (skin <= 0)
        return {};
    const auto row = Table_Manager::Instance().GetData<Table_Character_skin>(skin);
    return row ? row->image_key : std::string();
}
