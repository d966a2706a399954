/*
 * Shows the icon and the owned amount of the currency that the current trade uses. Type and
 * _itemId hold what to show: a shop type message sets Type, and an opened exchange popup sets it
 * from the price of its row. SetTokenInfo then turns the two into a currency and draws it, and it
 * runs again whenever the user data is updated.
 */
#include "shop/UIShop_CommonToken.h"

#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"

namespace
{
using M = MessageID;

// The coin of the ThanksGiving event shop.
constexpr int32_t WidgetThanksGivingCoin = 20002;
} // namespace

void UIShop_CommonToken::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_Shop_Popup_Set_Type);
    AddListener(M::Event_Shop_TradePopUp_Enter);
}

void UIShop_CommonToken::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_Shop_Popup_Set_Type)
    {
        // A payload that holds no trade type leaves the bar unchanged.
        if (const auto type = trade_list::TradeTypeOf(data))
        {
            Type = *type;
            SetTokenInfo(_itemId);
        }
        return;
    }
    if (msgID != M::Event_Shop_TradePopUp_Enter)
        return;
    const auto info = data.As<UIShop_TradePopup::ProductionInfo>();
    // Random, select and item trades carry no exchange row: the bar stays as it is.
    if (!info || !info->TableShop)
        return;
    switch (info->TableShop->price_type)
    {
    // Only an item price needs its id: a price_id of 5003 makes the bar show item 5003. The other
    // cases leave _itemId alone, since SetTokenInfo reads it for TradeType::Item only.
    case ID_Currency::Item:
        Type = TradeType::Item;
        _itemId = info->TableShop->price_id;
        break;
    case ID_Currency::GuildCoin: Type = TradeType::Guild; break;
    case ID_Currency::PvPCoin: Type = TradeType::Arena; break;
    case ID_Currency::Arena3Coin: Type = TradeType::Arena_33; break;
    // Any other price type falls back to the common token.
    default: Type = TradeType::Tavrin; break;
    }
    SetTokenInfo(_itemId);
}

void UIShop_CommonToken::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    // This only stores the data; the drawing waits for UpdateUserData or one of the two messages.
    _userData = std::move(userData);
}

void UIShop_CommonToken::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    _userData = std::move(userData);
    SetTokenInfo(_itemId);
}

void UIShop_CommonToken::SetTokenInfo(int32_t id)
{
    int32_t type = 0;
    int32_t item = 0;
    switch (Type)
    {
    case TradeType::Arena: type = ID_Currency::PvPCoin; break;
    case TradeType::Guild: type = ID_Currency::GuildCoin; break;
    case TradeType::Tavrin: type = ID_Currency::Item, item = ID_Item::CommonToken; break;
    case TradeType::Arena_33: type = ID_Currency::Arena3Coin; break;
    case TradeType::ThanksGiving: type = ID_Currency::Item, item = WidgetThanksGivingCoin; break;
    case TradeType::Item: type = ID_Currency::Item, item = id; break;
    // For a type without a currency here, the slot and the count keep what they showed before.
    default: return;
    }
    // The slot gets amount 0 because the owned amount goes to TMP_Count.
    if (Slot)
        Slot->Set(type, item, 0, false, false);
    if (TMP_Count)
        TMP_Count->SetText(std::to_string(UIShop_TradePopup::Owned(_userData.get(), type, item)));
}
