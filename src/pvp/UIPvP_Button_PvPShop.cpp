/*
 * A click pushes the shop popup and then, through AfterPush, sends the message that sets its trade
 * type to Arena.
 */
#include "pvp/UIPvP_Button_PvPShop.h"

#include <string>

#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvPLobbyParts.h"
#include "ui/NavigationTabs.h"

using pvp_lobby_parts::AfterPush;

void UIPvP_Button_PvPShop::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::Shop));
    AfterPush(*this, MessageID::Event_Shop_Popup_Set_Type, UIShopTradeType::Arena);
}
