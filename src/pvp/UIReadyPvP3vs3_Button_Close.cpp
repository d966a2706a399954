/*
 * Asks for a UI pop on click and keeps no state.
 */
#include "pvp/UIReadyPvP3vs3_Button_Close.h"

using ID = MessageID;

void UIReadyPvP3vs3_Button_Close::OnClickImpl()
{
    SendMessage(ID::Call_UI_Pop);
}
