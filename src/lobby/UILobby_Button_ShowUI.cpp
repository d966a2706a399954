#include "lobby/UILobby_Button_ShowUI.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"

void UILobby_Button_ShowUI::OnClickImpl()
{
    SendMessage(MessageID::Call_Lobby_ShowUIAndMove);
}
