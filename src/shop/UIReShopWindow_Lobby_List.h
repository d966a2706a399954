#pragma once
// Part of the shop keeper's window's two lists: the boosters with their subscription state and the
// recommended strip that jumps to the tab selling each goods.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "shop/ShopGoods.h"
#include "ui/NavigationTabs.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"
#include "shop/UIReShopWindow_Lobby_ListItemPackage.h"
#include "shop/UIReShopWindow_Lobby_List.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
class Table_Repeat_goods;
class UICommonRewardSlot;

/// The boosters (place type 7), buyable first.
class UIReShopWindow_Lobby_List : public UIListHorizontal
{
public:
    using PackageInfo = UIReShopWindow_Lobby_ListItemPackage::PackageInfo;

    void SetListInfo(const std::shared_ptr<Data_User>& userData);
    const std::vector<std::shared_ptr<PackageInfo>>& Entries() const { return _entries; }

protected:
    void AwakeImpl() override;

private:
    std::vector<std::shared_ptr<PackageInfo>> _entries;
};
