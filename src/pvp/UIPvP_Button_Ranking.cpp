/*
 * Opens the ranking popup and sends it the arena model, either on a click or when the tutorial
 * message asks for it; both ways run through OnClickImpl.
 */
#include "pvp/UIPvP_Button_Ranking.h"

#include <string>

#include "model/Data_PvP.h"
#include "model/Data_User.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvPLobbyParts.h"

using pvp_lobby_parts::AfterPush;

void UIPvP_Button_Ranking::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_PvP_RankingUI);
}

void UIPvP_Button_Ranking::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Tutorial_PvP_RankingUI)
        OnClickImpl();
}

void UIPvP_Button_Ranking::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::Ranking));
    // Without user data the message still goes out, with an empty payload in place of the model.
    AfterPush(*this, MessageID::Event_PvP_RankingWindow_Set,
              _userData ? engine::Payload(_userData->PvPData()) : engine::Payload());
}
