/*
 * A click pushes the history popup, then sends the message on which the history list requests its
 * records.
 */
#include "pvp/UIPvP_Button_History.h"

#include <string>

#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvPLobbyParts.h"

using pvp_lobby_parts::AfterPush;

void UIPvP_Button_History::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::History));
    AfterPush(*this, MessageID::Event_PvP_SetHistory);
}
