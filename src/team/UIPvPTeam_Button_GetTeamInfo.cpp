/*
 * A click asks for the `UITeam_List` popup by its name.
 */
#include "team/UIPvPTeam_Button_GetTeamInfo.h"

void UIPvPTeam_Button_GetTeamInfo::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UITeam_List"));
}
