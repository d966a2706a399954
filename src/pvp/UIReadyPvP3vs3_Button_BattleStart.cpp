/*
 * Carries a click on Start through the server's approval to the first round. OnClickImpl locks
 * input and sends the request, the matching reply opens the curtain, and the loading event then
 * starts the battle with the records received when the panel was set up. _start refuses further
 * clicks; an error clears it, while a success leaves it set.
 */
#include "pvp/UIReadyPvP3vs3_Button_BattleStart.h"

#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "net/Packet_GroupArenaBattleStart.h"
#include "pvp/UIReadyPvP3vs3.h"
#include "pvp/UIReadyPvPParts.h"
#include "team/UITeamWindow.h"

using ID = MessageID;

using pvp_ready_parts::ReadySet;

void UIReadyPvP3vs3_Button_BattleStart::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (ID id : {ID::Call_PvP3vs3_Ready_SetPvPData, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Event_PvPBattle_LoadingReady})
        AddListener(id);
}

void UIReadyPvP3vs3_Button_BattleStart::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_PvP3vs3_Ready_SetPvPData:
        if (const auto set = ReadySet(data))
        {
            _pvpData = set->AllyData_3vs3;
            _enemyData = set->EnemyData;
        }
        break;
    case ID::Response_Net_Packet:
        // Only the reply to the very packet held in _request counts, so other traffic cannot open
        // the curtain.
        if (!_request || data.As<Network::Packet_Base>() != _request)
            break;
        _request = nullptr;
        // Raised before the curtain opens, so that a loading event sent during that call is not
        // missed.
        _loading = true;
        pvp3_ready::OpenCurtain(*this, _userData, _pvpData, _enemyData);
        break;
    case ID::Response_Net_Error:
        if (_request && data.As<Network::Packet_Base>() == _request)
        {
            _request = nullptr;
            // Clearing both _request and _start lets the player click again after a refusal.
            _start = false;
            SendMessageImmediate(ID::Call_InputEvent_Unlock);
        }
        break;
    case ID::Event_PvPBattle_LoadingReady:
        // Only the curtain this panel opened starts its match.
        if (std::exchange(_loading, false))
            pvp3_ready::StartBattle(*this, _userData, _pvpData, _enemyData);
        break;
    default: break;
    }
}

void UIReadyPvP3vs3_Button_BattleStart::OnClickImpl()
{
    if (_start || !_userData || !_enemyData)
        return;
    // Checked before the lock, so the dialog about missing tickets appears with input still free.
    if (_userData->PvP3vs3Ticket() < 1)
    {
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackPvP3vs3Ticket);
        return;
    }
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    auto packet = std::make_shared<Network::Packet_GroupArenaBattleStart>();
    packet->RequestData()->enemy_id = _enemyData->UserID;
    _request = packet;
    _start = true;
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}
