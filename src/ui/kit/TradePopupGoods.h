#pragma once
// What the currency bar reads of the goods the exchange popup is opened with.

#include <cstdint>

#include "engine/Payload.h"

/// The goods record delivered with Event_Shop_TradePopUp_Enter, as the currency bar sees it:
/// whether the goods are a row of the exchange shops, and that row's price type. The exchange
/// popup's own record implements it, so the bar needs nothing of the shop.
class TradePopupGoods : public engine::PayloadObject
{
public:
    /// Whether the goods are a row of the exchange shops (the popup's common kind).
    virtual bool IsExchangeRow() const = 0;
    /// The price type (an ID_Currency value) of that row; 0 without one.
    virtual int32_t ExchangeRowPriceType() const = 0;
};
