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

/// A common list: the goods of one place type inside their sale period.
class UIReshopWindow_Shop_CommonList : public UIShopGoodsList
{
public:
    /// The place type a common list of main tab `type` shows.
    static int32_t PlaceOf(int32_t type) { return type <= 2 ? type : type + 1; }

protected:
    std::vector<shop_goods::PackageInfo> Build(const std::shared_ptr<Data_User>& userData) override;
};
