/*
 * Posts the restart request and keeps no state of its own.
 */
#include "stage/UIBattle_Button_Restart.h"

using ID = MessageID;

void UIBattle_Button_Restart::OnClickImpl()
{
    SendMessage(ID::Call_Battle_Restart);
}
