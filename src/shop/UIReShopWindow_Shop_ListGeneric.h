#pragma once
// Part of the shop's goods lists: the goods shop's sub-tab lists, the common lists of one place
// type and their goods widget.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "shop/ShopGoods.h"
#include "shop/UIShopGoodsList.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
class UICommonRewardSlot;

/// A goods shop sub-tab's list: place type `Type` + 2, with the countdown to its reset.
class UIReShopWindow_Shop_ListGeneric : public UIShopGoodsList
{
protected:
    std::vector<shop_goods::PackageInfo> Build(const std::shared_ptr<Data_User>& userData) override;
    void UpdateImpl() override;
};
