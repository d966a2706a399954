/*
 * Opens the team editor on the player's arena data. The record comes with the panel's opening
 * message, and a click before that does nothing.
 */
#include "pvp/UIReadyPvP_Button_TeamSetting.h"

#include "model/Data_PvP.h"
#include "model/UIStateInfoManager.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIReadyPvPParts.h"

using ID = MessageID;

using pvp_ready_parts::ReadySet;

void UIReadyPvP_Button_TeamSetting::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Call_ReadyPvP_SetPvPData);
}

void UIReadyPvP_Button_TeamSetting::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_ReadyPvP_SetPvPData)
        if (const auto set = ReadySet(data))
            _pvpData = set->AllyData;
}

void UIReadyPvP_Button_TeamSetting::OnClickImpl()
{
    if (!_pvpData)
        return;
    // Stored before the push, so the editor finds the data in the state store when it opens.
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::TeamUI_PvP_Data, engine::Payload(_pvpData));
    SendMessage(ID::Call_UI_Push, std::string(pvp_window::TeamEditor));
}
