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
#include "shop/UIShopWindow_Lobby_ListItem.h"
#include "shop/UIShopWindow_Lobby_List.h"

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

/// The recommended goods, those that can still be bought first.
class UIShopWindow_Lobby_List : public UIListHorizontal
{
public:
    using LobbyPackage = UIShopWindow_Lobby_ListItem::LobbyPackage;

    void SetListInfo(const std::shared_ptr<Data_User>& userData);
    const std::vector<std::shared_ptr<LobbyPackage>>& Entries() const { return _entries; }
    /// Sold out in the strip: a `sell_count` of 0 counts as sold out here.
    static bool StripSoldOut(const Table_Shop& row, int32_t count);

protected:
    void AwakeImpl() override;

private:
    std::vector<std::shared_ptr<LobbyPackage>> _entries;
};
