/*
 * Feeds the shop's horizontal goods lists. A model update stores the user and, while the list is
 * active, lets the derived class build the entries, copies them into the list data and restarts
 * the list. An inactive list only keeps the model until SetListInfo is called or an update finds
 * it active. The icon helper used by the shop's widgets is here too.
 */
#include "shop/UIShopGoodsList.h"

#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaShared.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using namespace shop_goods;
} // namespace

namespace shop_goods
{
bool PlaceIconFx(engine::GameObject* parent, const std::string& name)
{
    if (parent == nullptr)
        return false;
    // The copies of earlier fills go: a list refills on every model broadcast.
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        parent->GetChild(i)->Destroy();
    // Only a plain object name: the bundle lookup must not be steered by a path.
    const bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
    const auto asset = plain ? ResourceLoad::GetUIBundleObject("icon_fx/" + name) : nullptr;
    parent->SetActive(asset != nullptr);
    if (!asset)
        return false;
    if (engine::GameObject* icon = asset->Instantiate(parent))
    {
        // The copy is placed at its parent's origin with scale 1, whatever transform the asset was
        // stored with.
        icon->Transform().SetLocalPosition({0, 0, 0});
        icon->Transform().SetLocalScale({1, 1, 1});
    }
    return true;
}
} // namespace shop_goods

// ---- Lists ----

void UIShopGoodsList::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::SetUserData(userData);
    // The move comes after the base call, which would otherwise receive an empty pointer.
    _userData = std::move(userData);
}

void UIShopGoodsList::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(userData);
    _userData = userData;
    if (GameObject().ActiveInHierarchy())
        SetListInfo(userData);
}

void UIShopGoodsList::SetListInfo(const std::shared_ptr<Data_User>& userData)
{
    if (!userData)
        return;
    _userData = userData;
    _entries = Build(userData);
    DataList data;
    // The items get copies, so replacing _entries later does not change data they still hold.
    for (const auto& entry : _entries)
        data.emplace_back(std::make_shared<PackageInfo>(entry));
    Reset();
    Set(144, -109, 250, 218, 2, std::move(data));
}
