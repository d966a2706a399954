/*
 * Answers a click by pushing the popup that fits Type and then sending the data it is to show.
 * Maze tickets go to UICurrencyTrade with a Msg_CurrencyTradeInfo, other kinds to
 * UILobby_TradePopup.
 */
#include "lobby/UILobby_Trade_Button.h"

#include <cstdint>
#include <memory>
#include <string>

#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "missions/UICurrencyTrade.h"

void UILobby_Trade_Button::OnClickImpl()
{
    if (Type == UILobby_TradePopup::PopupType::MazeTicket)
    {
        SendMessage(MessageID::Call_UI_Push_Popup, std::string(UICurrencyTrade::PopupName));
        auto info = std::make_shared<Msg_CurrencyTradeInfo>();
        info->TradeType = static_cast<int32_t>(UICurrencyTrade::Type_Trade::MazeTicket);
        SendMessage(MessageID::Call_UI_MessageAfterPush,
                    std::make_shared<Msg_DeliveryData>(MessageID::Call_CurrencyTrade_SetInfo, engine::Payload(info)));
        return;
    }
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(UILobby_TradePopup::PopupName));
    // Follows the push so that there is a popup to deliver to. The kind travels as an int32_t
    // because the popup reads its payload as one.
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_Lobby_TradePopUp_Enter,
                                                   engine::Payload(static_cast<int32_t>(Type))));
}
