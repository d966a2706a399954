/*
 * Closes the weekly popup; the claim went out in Show.
 */
#include "pvp/UIPvPBattleResultWeekly_Button_Close.h"


using ID = MessageID;

void UIPvPBattleResultWeekly_Button_Close::OnClickImpl()
{
    SendMessage(ID::Call_UI_Pop);
}
