#include "lobby/UILobby_Button_HideUI.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"

void UILobby_Button_HideUI::OnClickImpl()
{
    SendMessage(MessageID::Call_Lobby_HideUIAndMove);
}
