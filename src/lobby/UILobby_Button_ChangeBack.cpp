#include "lobby/UILobby_Button_ChangeBack.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"

void UILobby_Button_ChangeBack::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, "UILobby_Change_01");
}
