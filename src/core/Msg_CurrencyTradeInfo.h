#pragma once
// The request of the currency exchange popup.

#include <cstdint>
#include <functional>

/// The kinds of the currency exchange popup, UICurrencyTrade::Type_Trade. Declared here so
/// that the currency bar, which follows the popup's kind, needs nothing of the popup.
enum class Type_CurrencyTrade : int32_t
{
    Gacha1 = 0,
    Gacha10 = 1,
    FormationExp = 2,
    ProductionSlot = 3,
    MazeRevivalPotion = 4,
    MazeRevivalPotion_InGame = 5,
    MazeTicket = 6,
};

/// The request of the popup "UICurrencyTrade", carried by Call_CurrencyTrade_SetInfo (wrapped
/// in Call_UI_MessageAfterPush right after the push). Travels as a
/// std::shared_ptr<Msg_CurrencyTradeInfo>.
struct Msg_CurrencyTradeInfo
{
    /// What is bought, a UICurrencyTrade::Type_Trade value: Gacha1 0, Gacha10 1,
    /// FormationExp 2, ProductionSlot 3, MazeRevivalPotion 4, MazeRevivalPotion_InGame 5,
    /// MazeTicket 6. Kept as its integer, as the callers fill it.
    int32_t TradeType = 0;
    /// How many (for FormationExp, the cost from the server settings).
    int32_t Count = 0;
    /// Called once the exchange has been made; may be empty.
    std::function<void()> TradeComplete;
};
