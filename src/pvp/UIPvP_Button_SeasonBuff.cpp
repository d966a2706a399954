/*
 * A click pushes the season buff popup and sends no data with it.
 */
#include "pvp/UIPvP_Button_SeasonBuff.h"

#include <string>

#include "pvp/UIPvPLobby.h"

void UIPvP_Button_SeasonBuff::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::SeasonBuff));
}
