/*
 * Carries a click on Start through the arena's approval to the 1v1 battle. The click locks input
 * and sends the request, the reply opens the curtain, and the loading event starts the battle. Two
 * flags mark the stages: _requested while the server is awaited, then _loading while the curtain
 * is awaited.
 */
#include "pvp/UIReadyPvP_Button_BattleStart.h"

#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "net/Packet_ArenaBattle.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIReadyPvP.h"
#include "pvp/UIReadyPvPParts.h"

using ID = MessageID;

using pvp_ready_parts::ReadySet;

namespace
{

using Packet = Network::PacketID;

} // namespace

void UIReadyPvP_Button_BattleStart::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (ID id : {ID::Call_ReadyPvP_SetPvPData, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Event_PvPBattle_LoadingReady})
        AddListener(id);
}

void UIReadyPvP_Button_BattleStart::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_ReadyPvP_SetPvPData:
        if (const auto set = ReadySet(data))
        {
            _pvpData = set->AllyData;
            _enemyData = set->EnemyData;
        }
        break;
    case ID::Response_Net_Packet:
        // The reply is matched by packet kind, not by pointer, so _requested is what ties it to a
        // click on this button.
        if (!_requested || !pvp_ui::IsReplyOf(data, {Packet::ArenaBattle}))
            break;
        _requested = false;
        // Raised before the curtain opens, so that a loading event sent during that call is
        // accepted.
        _loading = true;
        pvp_ready::OpenCurtain(*this, _userData, _pvpData, _enemyData);
        break;
    case ID::Response_Net_Error:
        if (_requested && pvp_ui::IsReplyOf(data, {Packet::ArenaBattle}))
        {
            _requested = false;
            SendMessageImmediate(ID::Call_InputEvent_Unlock);
        }
        break;
    case ID::Event_PvPBattle_LoadingReady:
        // Only the curtain this panel opened starts its battle.
        if (!std::exchange(_loading, false))
            break;
        pvp_ready::StartBattle(*this, _userData, _pvpData, _enemyData);
        break;
    default: break;
    }
}

void UIReadyPvP_Button_BattleStart::OnClickImpl()
{
    // Either flag refuses a second click, which covers the whole span from the request to the
    // curtain being up.
    if (!_userData || !_enemyData || _requested || _loading)
        return;
    // Checked before the lock, so the missing-ticket dialog does not open under locked input.
    if (_userData->PvPTicket() < 1)
    {
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackPvPTicket);
        return;
    }
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    auto packet = std::make_shared<Network::Packet_ArenaBattle>();
    packet->RequestData()->enemy_id = _enemyData->UserID;
    // Set before sending, because both reply branches ignore an answer while it is false.
    _requested = true;
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}
