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

/// One exchange entry, made from an exchange row or an item-exchange row.
struct ShopExchangeInfo : engine::PayloadObject
{
    enum class Type_Exchange : int32_t
    {
        Normal = 0,
        Item = 1,
    };

    Type_Exchange Type = Type_Exchange::Normal;
    int32_t SellType = 0;
    int32_t Purchase = 0;
    int32_t SellCount = 0;
    int32_t PriceType = 0;
    int32_t PriceID = 0;
    int32_t PriceValue = 0;
    int32_t GoodsType = 0;
    int32_t GoodsID = 0;
    int32_t GoodsCount = 0;
    int32_t GoodsEvent = 0;
    std::shared_ptr<Data_User> UserData;
    bool GuildLevelLock = false;
    std::shared_ptr<const Table_Shop_exchange> TableNormal;
    std::shared_ptr<const Table_Item_exchange> TableItem;

    ShopExchangeInfo() = default;
    ShopExchangeInfo(std::shared_ptr<Data_User> user, std::shared_ptr<const Table_Shop_exchange> row);
    ShopExchangeInfo(std::shared_ptr<Data_User> user, std::shared_ptr<const Table_Item_exchange> row);

    /// Sold out: a limit that the purchases have reached.
    bool SoldOut() const { return SellCount != 0 && Purchase >= SellCount; }
};
