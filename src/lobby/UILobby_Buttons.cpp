#include "lobby/UILobby_Buttons.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"

void UILobby_Button_UserInfo::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, "UIUserInfo");
}

void UILobby_Button_AccountRankReward::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, "UIUserInfo");
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Call_UI_Push_Popup, "UIRankBoard"));
}

void UILobby_Button_ChangeBack::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, "UILobby_Change_01");
}

void UILobby_Button_Event::OnClickImpl()
{
    SendMessage(MessageID::Call_Event_Show_Net);
}

void UILobby_Button_Promotion::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, "UILobbyPromotion");
}

void UILobby_Button_HideUI::OnClickImpl()
{
    SendMessage(MessageID::Call_Lobby_HideUIAndMove);
}

void UILobby_Button_ShowUI::OnClickImpl()
{
    SendMessage(MessageID::Call_Lobby_ShowUIAndMove);
}

void UILobby_Button_Setting::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, "UISetting");
}

void UILobby_Button_MegaMenu::OnClickImpl()
{
    SendMessage(MessageID::Call_MegaMenu_Show);
}
