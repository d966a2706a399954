/*
 * Opens the team editor on a click, with the player's 3v3 teams and the opponent's record.
 * OnMessage keeps both records from the panel's opening message, and a click before the player's
 * record has arrived does nothing.
 */
#include "pvp/UIReadyPvP3vs3_Button_TeamSetting.h"

#include "core/Msg_DeliveryData.h"
#include "engine/Input.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/UIStateInfoManager.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIReadyPvPParts.h"
#include "team/UITeamWindow.h"

using ID = MessageID;

using pvp_ready_parts::ReadySet;

namespace
{

using Key = UIStateInfoManager::Key;

} // namespace

void UIReadyPvP3vs3_Button_TeamSetting::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Call_PvP3vs3_Ready_SetPvPData);
}

void UIReadyPvP3vs3_Button_TeamSetting::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_PvP3vs3_Ready_SetPvPData)
        if (const auto set = ReadySet(data))
        {
            _pvpData = set->AllyData_3vs3;
            _enemyData = set->EnemyData;
        }
}

void UIReadyPvP3vs3_Button_TeamSetting::OnClickImpl()
{
    if (!_pvpData)
        return;
    // Stored before the push, so the editor can find the teams in the state store as soon as it
    // opens.
    UIStateInfoManager::Instance().SetInfo(Key::TeamUI_PvP3vs3_Data, engine::Payload(_pvpData));
    SendMessage(ID::Call_UI_Push, std::string(pvp_window::TeamEditor));
    // The opponent travels separately, wrapped as an event to be delivered after the push, when
    // the editor is there to receive it.
    SendMessage(ID::Call_UI_MessageAfterPush, std::make_shared<Msg_DeliveryData>(ID::Event_PvP3vs3Team_EnemyTeamInfo,
                                                                                 engine::Payload(_enemyData)));
}
