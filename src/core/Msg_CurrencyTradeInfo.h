#pragma once
// The request of the currency exchange popup.

#include <cstdint>
#include <functional>

/// The request of the popup "UICurrencyTrade", carried by Call_CurrencyTrade_SetInfo (wrapped
/// in Call_UI_MessageAfterPush right after the push). Travels as a
/// std::shared_ptr<Msg_CurrencyTradeInfo>.
struct Msg_CurrencyTradeInfo
{
    /// What is bought, a UICurrencyTrade::Type_Trade value: Gacha1 0, Gacha10 1,
    /// FormationExp 2, ProductionSlot 3, MazeRevivalPotion 4, MazeRevivalPotion_InGame 5,
    /// MazeTicket 6. Kept as its integer: the enumeration belongs to the popup's class.
    int32_t TradeType = 0;
    /// How many (for FormationExp, the cost from the server settings).
    int32_t Count = 0;
    /// Called once the exchange has been made; may be empty.
    std::function<void()> TradeComplete;
};
