/*
 * Opens the team editor on the group arena model, from a click or from either of two tutorial
 * messages. The model travels through UIStateInfoManager, not with the push message, which carries
 * just the window name.
 */
#include "pvp/UIPvP3vs3_Button_TeamSetting.h"

#include "model/UIStateInfoManager.h"
#include "pvp/UIPvP3vs3LobbyParts.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvPLobbyParts.h"
#include "team/UITeamWindow.h"

using pvp_lobby_parts::AfterPush;
using pvp3_lobby_parts::PvPOf;

namespace
{

using Key = UIStateInfoManager::Key;

} // namespace

void UIPvP3vs3_Button_TeamSetting::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_PvP_TeamSettingUI);
    AddListener(MessageID::Call_Tutorial_ToPvP3vs3Team);
}

void UIPvP3vs3_Button_TeamSetting::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Tutorial_PvP_TeamSettingUI)
        OnClickImpl();
    else if (msgID == MessageID::Call_Tutorial_ToPvP3vs3Team)
    {
        OnClickImpl();
        // No opponent: the editor's opponent panel stays hidden.
        AfterPush(*this, MessageID::Event_PvP3vs3Team_EnemyTeamInfo);
    }
}

void UIPvP3vs3_Button_TeamSetting::OnClickImpl()
{
    const auto pvp = PvPOf(_userData);
    // With no model the click stores nothing and opens nothing.
    if (!pvp)
        return;
    // Stored before the push is sent, so the model is already in place when the editor opens.
    UIStateInfoManager::Instance().SetInfo(Key::TeamUI_PvP3vs3_Data, engine::Payload(pvp));
    SendMessage(MessageID::Call_UI_Push, std::string(pvp_window::TeamEditor));
}
