#pragma once
// Part of the exchange lists: the trade window of the shop's tab 3 with its five tabs, the exchange
// list and its entry cell, the heroine-token lists by grade, the token window of tab 4 with the
// token tiles, the special trade window, and the guild shop's level tabs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <functional>
#include <optional>

#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "shop/UIShopWindow.h"
#include "shop/UIShopWindowBase.h"
#include "ui/NavigationTabs.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"
#include "shop/ShopExchangeInfo.h"
#include "shop/UIShopTrade.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine
class Data_Guild;
class Table_Item_exchange;
class Table_Shop_exchange;
class UICommonRewardSlot;

/// One exchange entry; a tap opens the exchange popup.
class UIShopWindow_Trade_List_ItemCommon : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Stock;
    engine::Ref<engine::ui::Text> TMP_Cost;
    engine::Ref<UICommonRewardSlot> Slot_Prod;
    engine::Ref<UICommonRewardSlot> Slot_Price;
    engine::Ref<engine::GameObject> SoldOut;
    engine::Ref<engine::GameObject> SoldOutBack;
    std::vector<engine::Ref<engine::GameObject>> GuildLock;
    engine::Ref<engine::GameObject> Event;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<ShopExchangeInfo> _info;
};
