#include "lobby/UILobby_Button_Event.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"

void UILobby_Button_Event::OnClickImpl()
{
    SendMessage(MessageID::Call_Event_Show_Net);
}
