/*
 * Broadcasts the button's configured size preset, which UILobbyChange_Manager::ChangeSize applies.
 */
#include "lobby/UILobbyChange_Button_Size.h"

void UILobbyChange_Button_Size::OnClickImpl()
{
    SendMessage(MessageID::Event_LobbyChange_ChangeCharacterSize, Size);
}
