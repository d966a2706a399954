#include "lobby/UILobby_Button_UserInfo.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"

void UILobby_Button_UserInfo::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, "UIUserInfo");
}
