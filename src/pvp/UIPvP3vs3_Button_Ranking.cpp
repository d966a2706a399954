/*
 * Opens the ranking popup and passes it the group arena model taken from the user data. The
 * tutorial's message runs the same code as a click.
 */
#include "pvp/UIPvP3vs3_Button_Ranking.h"

#include "pvp/UIPvP3vs3LobbyParts.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvPLobbyParts.h"
#include "team/UITeamWindow.h"

using pvp_lobby_parts::AfterPush;
using pvp3_lobby_parts::PvPOf;

void UIPvP3vs3_Button_Ranking::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_PvP_RankingUI);
}

void UIPvP3vs3_Button_Ranking::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Tutorial_PvP_RankingUI)
        OnClickImpl();
}

void UIPvP3vs3_Button_Ranking::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::Ranking));
    // The popup is asked for first, because the model is meant for the window that the push opens.
    AfterPush(*this, MessageID::Event_PvP3vs3_RankingWindow_Set, engine::Payload(PvPOf(_userData)));
}
