/*
 * Posts two pops: one directly, one through UIClearTicket's close message.
 */
#include "stage/UIBattle_Button_Close.h"

using ID = MessageID;

void UIBattle_Button_Close::OnClickImpl()
{
    SendMessage(ID::Call_UI_Pop);
    SendMessage(ID::Call_ClearTicket_Close);
}
