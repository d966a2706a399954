/*
 * Only posts the exit click; leaving is up to the receiver.
 */
#include "stage/UIBattle_Button_GotoLobby.h"

using ID = MessageID;

void UIBattle_Button_GotoLobby::OnClickImpl()
{
    SendMessage(ID::Event_Battle_Click_Exit);
}
