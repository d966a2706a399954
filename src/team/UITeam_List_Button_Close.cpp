/*
 * Closes the team list by popping the top window when clicked.
 */
#include "team/UITeam_List_Button_Close.h"

void UITeam_List_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
