/*
 * Helpers for the exchange lists: two read a kind or a guild out of a message payload, and the
 * other three form a path from table to list. Rows picks and orders the table rows, Split turns
 * them into entries for one user, and DataOf wraps those entries as list payloads. None of them
 * keeps state between calls.
 */
#include "shop/UIShopTrade.h"

#include <algorithm>

#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "shop/GachaShared.h"
#include "shop/ShopGoods.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Item.h"
#include "tables/Table_Item_exchange.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using ExchangeRow = std::shared_ptr<const Table_Shop_exchange>;
} // namespace

namespace trade_list
{
std::optional<TradeType> TradeTypeOf(const engine::Payload& data)
{
    if (const auto* type = data.As<TradeType>())
        return *type;
    if (const auto* value = data.As<int32_t>())
        return static_cast<TradeType>(*value);
    return std::nullopt;
}

std::shared_ptr<Data_Guild> GuildOf(const engine::Payload& data)
{
    auto guild = data.As<Data_Guild>();
    if (!guild)
        return nullptr;
    // The comparison is made on the object itself rather than the pointer, so a payload holding a
    // class derived from Data_Guild gives null.
    const Data_Guild& held = *guild;
    return typeid(held) == typeid(Data_Guild) ? guild : nullptr;
}

std::vector<ExchangeRow> Rows(bool byOrder, const std::function<bool(const Table_Shop_exchange&)>& keep)
{
    std::vector<ExchangeRow> rows;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop_exchange>())
        if (keep(*row))
            rows.push_back(row);
    // The sort is stable, so rows with equal order_num stay in table order: 5, 9, 5 becomes 9,
    // then the two 5s as they stood.
    if (byOrder)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ExchangeRow& a, const ExchangeRow& b) { return a.get()->order_num > b.get()->order_num; });
    return rows;
}

Entries Split(const std::shared_ptr<Data_User>& user, const std::vector<ExchangeRow>& rows)
{
    Entries entries;
    for (const auto& row : rows)
        entries.push_back(std::make_shared<ShopExchangeInfo>(user, row));
    // SoldOut() is asked once, here; an entry that sells out later moves to the back only when the
    // list is split again.
    std::stable_partition(entries.begin(), entries.end(), [](const auto& e) { return !e->SoldOut(); });
    return entries;
}

std::vector<engine::Payload> DataOf(const Entries& entries)
{
    std::vector<engine::Payload> data;
    for (const auto& entry : entries)
        data.emplace_back(entry);
    return data;
}
} // namespace trade_list
