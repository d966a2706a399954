/*
 * Branches on how many MazeRevivalPotion items the user holds. Below one, it pushes the trade
 * popup and sends the trade type after it; otherwise it shows a yes/no dialog. Nothing is deducted
 * or reset here: a yes only posts the request packet.
 */
#include "modes/MazeRevival.h"

#include <memory>
#include <string>

#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/MessageListener.h"
#include "core/MessageManager.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "game/TextManager.h"
#include "model/Data_User.h"
#include "modes/UIMazeMode.h"
#include "net/Packet_DungeonReset.h"

namespace maze_revival
{

void Start(MessageListener& sender, const Data_User& user)
{
    using ID = MessageID;
    if (user.GetItemCount(ID_Item::MazeRevivalPotion) < 1)
    {
        auto trade = std::make_shared<Msg_CurrencyTradeInfo>();
        trade->TradeType = UIMazeMode::TradeMazeRevivalPotion;
        sender.SendMessage(ID::Call_UI_Push_Popup, std::string("UICurrencyTrade"));
        // Sent after the push, because this data is meant for the popup requested just before.
        // Msg_DeliveryData pairs the trade with the message ID it is to be delivered under.
        sender.SendMessage(ID::Call_UI_MessageAfterPush,
                           std::make_shared<Msg_DeliveryData>(ID::Call_CurrencyTrade_SetInfo, trade));
        return;
    }
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = TextManager::Instance().GetText("maze_ui_potion_check");
    popup->CurrenchID = ID_Currency::Item;
    popup->ItemID = ID_Item::MazeRevivalPotion;
    popup->Value1 = engine::Payload(1);
    // The dialog outlives no screen it belongs to; the request goes out on the bus alone.
    popup->CallBack = [](bool yes, int32_t) {
        // A no sends nothing. The lambda captures neither sender nor user, so a late answer cannot
        // touch a dead reference.
        if (yes)
            MessageManager::SendMessage(ID::Request_Net_Packet, std::shared_ptr<Network::Packet_Base>(
                                                                    std::make_shared<Network::Packet_DungeonReset>()));
    };
    sender.SendMessage(ID::Call_Popup_ShowDialog_ImmediatelyComplete, popup);
}

} // namespace maze_revival
