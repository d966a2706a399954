/*
 * A click requests the weekly compensation popup by its window name.
 */
#include "pvp/UIPvP3vs3_Button_WeeklyRewardInfo.h"

#include "pvp/UIPvP3vs3Lobby.h"

void UIPvP3vs3_Button_WeeklyRewardInfo::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp3vs3_window::WeeklyCompensation));
}
