/*
 * Asks for a UI pop on click and keeps no state.
 */
#include "pvp/UIReadyPvP_Button_Close.h"

using ID = MessageID;

void UIReadyPvP_Button_Close::OnClickImpl()
{
    SendMessage(ID::Call_UI_Pop);
}
