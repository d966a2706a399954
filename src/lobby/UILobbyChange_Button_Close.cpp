/*
 * A click asks for the UI to be popped, by message.
 */
#include "lobby/UILobbyChange_Button_Close.h"

void UILobbyChange_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
