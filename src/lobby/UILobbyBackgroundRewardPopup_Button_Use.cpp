/*
 * Turns a click into one navigation message that names the LobbyChange screen.
 */
#include "lobby/UILobbyBackgroundRewardPopup_Button_Use.h"

#include "core/Type_Navigation.h"

void UILobbyBackgroundRewardPopup_Button_Use::OnClickImpl()
{
    SendMessage(MessageID::Call_Navigation_Goto, Type_Navigation::LobbyChange);
}
