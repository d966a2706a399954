#include "battle/BattleUnitResources.h"

#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"

namespace
{

constexpr std::string_view AllyPrefix = "sd_ally_";
constexpr std::string_view EnemyPrefix = "sd_enemy_";

engine::GameObject* MakeFigure(std::string_view name, const std::string& dataPath, engine::GameObject* parent)
{
    auto data = engine::skeleton::SkeletonData::Load(dataPath);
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
        const std::string_view rest = resourceName.substr(AllyPrefix.size());
        return std::string(rest.substr(0, rest.find('_')));
    }
    if (resourceName.starts_with(EnemyPrefix))
    {
        std::string_view rest = resourceName.substr(EnemyPrefix.size());
        if (sub)
            if (const size_t cut = rest.rfind('_'); cut != std::string_view::npos)
                rest = rest.substr(0, cut);
        return std::string(rest);
    }
    return {};
}

engine::GameObject* BattleUnitResources::GetSpineCharacter(std::string_view resourceName, bool sub,
                                                           engine::GameObject* parent)
{
    const std::string bundle = BundleName(resourceName, sub);
    if (resourceName.empty() || bundle.empty())
        return nullptr;
    return MakeFigure(resourceName, "Characters/" + bundle + "/" + std::string(resourceName) + "_SkeletonData",
                      parent);
}

engine::GameObject* BattleUnitResources::GetHaxCharacter(engine::GameObject* parent)
{
    return MakeFigure("sd_special_cd_hax", std::string(HaxCharacterPath) + "_SkeletonData", parent);
}

std::string BattleUnitResources::GetSkinImageKey(int32_t skin)
{
    if (skin <= 0)
        return {};
    const auto row = Table_Manager::Instance().GetData<Table_Character_skin>(skin);
    return row ? row->image_key : std::string();
}
