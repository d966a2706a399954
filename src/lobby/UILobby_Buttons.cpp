#include "lobby/UILobby_Buttons.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"

void UILobby_Button_Setting::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, "UISetting");
}

void UILobby_Button_MegaMenu::OnClickImpl()
{
    SendMessage(MessageID::Call_MegaMenu_Show);
}
