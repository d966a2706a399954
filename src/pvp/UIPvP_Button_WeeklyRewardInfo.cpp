/*
 * A click pushes the weekly compensation popup and sends no data with it.
 */
#include "pvp/UIPvP_Button_WeeklyRewardInfo.h"

#include <string>

#include "pvp/UIPvPLobby.h"

void UIPvP_Button_WeeklyRewardInfo::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::WeeklyCompensation));
}
