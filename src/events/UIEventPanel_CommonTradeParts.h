#pragma once
// Shared by the seasonal exchange panels and their items: the event currencies, the limit
// texts, and the trade popup's order for an exchange row (defined in UIEventPanel_CommonTrade.cpp).

#include <cstdint>
#include <memory>

#include "shop/UIShop_TradePopup.h"

class Table_Shop_exchange;

namespace event_trade_detail
{

inline constexpr int32_t SummerCoin = 20001;
inline constexpr int32_t HalloweenCoin = 20012;
inline constexpr const char* Infinity = "\u221E";
inline constexpr const char* LimitKey = "ui_summer_event_shop_limit_change";

/// A row without a sale limit.
bool Unlimited(const Table_Shop_exchange& row);
/// The trade popup's order for `row`: a common trade paid in the row's price goods.
std::shared_ptr<UIShop_TradePopup::ProductionInfo> TradeOf(const std::shared_ptr<const Table_Shop_exchange>& row);

} // namespace event_trade_detail
