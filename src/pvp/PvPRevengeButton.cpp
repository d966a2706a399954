/*
 * Takes a revenge from click to battle as a chain of messages. The battle's result supplies the
 * arena data, the opponent's ID and the user; a click opens the dialog, and Confirm checks the
 * price and ticket, sends the request and locks input. The matching reply leads to Approved, which
 * finds the opponent and opens the curtain, and Event_PvPBattle_LoadingReady then starts the
 * battle. _request and _loading mark the two waits, and Confirm does nothing during either.
 */
#include "pvp/PvPRevengeButton.h"

#include "core/Msg_PvPBattleResultInfo.h"
#include "engine/Log.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "net/Packet_Base.h"
#include "pvp/PvPWidgets.h"
#include "ui/kit/Helpers.h"

template <typename Arena> void PvPRevengeButton<Arena>::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::SetText(Cost, GameUtil::NumberToText(GameDefine::Instance().ServerSetting.arena_revenge_cash));
}

template <typename Arena> void PvPRevengeButton<Arena>::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_PvPBattle_GameResult_Info, MessageID::Response_Net_Packet,
                         MessageID::Response_Net_Error, MessageID::Event_PvPBattle_LoadingReady})
        AddListener(id);
}

template <typename Arena>
void PvPRevengeButton<Arena>::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PvPBattle_GameResult_Info:
        if (const auto info = data.As<Msg_PvPBattleResultInfo>())
        {
            _pvpData = Arena::Ally(*info);
            _enemyUserID = info->EnemyUserID;
            // A result without user data keeps the user already known; without one, neither a
            // click nor Confirm goes on.
            if (info->UserData)
                _userData = info->UserData;
        }
        break;
    case MessageID::Response_Net_Packet:
        if (_request && data.As<Network::Packet_Base>() == _request)
            Approved();
        break;
    case MessageID::Response_Net_Error:
        if (_request && data.As<Network::Packet_Base>() == _request)
        {
            // Dropping the request lets Confirm send a new one, and the unlock pairs with the lock
            // taken there.
            _request = nullptr;
            SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
        }
        break;
    case MessageID::Event_PvPBattle_LoadingReady:
        // The exchange clears the flag as it tests it, so one opened curtain starts at most one
        // battle, and a ready message this button did not wait for is ignored.
        if (!std::exchange(_loading, false) || !_targetEnemy)
            break;
        engine::Log::Info("Event_PvPBattle_LoadingReady");
        Arena::StartBattle(*this, _userData, _pvpData, _targetEnemy);
        break;
    default: break;
    }
}

template <typename Arena> void PvPRevengeButton<Arena>::Approved()
{
    _request = nullptr;
    // Cleared before the search, so that an opponent from an earlier revenge cannot stand in for
    // one not found now.
    _targetEnemy = nullptr;
    if (_pvpData)
        for (const auto& enemy : _pvpData->Enemies)
            if (enemy && enemy->UserID == _enemyUserID)
            {
                _targetEnemy = enemy;
                break;
            }
    if (!_targetEnemy)
    {
        // The refreshed list lost the opponent: tell the player rather than stay silent.
        pvp_ui::TellRevengeOpponentGone(*this, Arena::RevengeName);
        return;
    }
    _loading = true;
    Arena::OpenCurtain(*this, _userData, _pvpData, _targetEnemy);
}

template <typename Arena> void PvPRevengeButton<Arena>::OnClickImpl()
{
    if (!_userData)
        return;
    // The answer comes later, when the button may be gone, so the callback holds a Ref and tests
    // it instead of using a bare pointer.
    pvp_ui::AskRevenge(*this, [self = engine::Ref<PvPRevengeButton<Arena>>(this)] {
        if (self)
            self->Confirm();
    });
}

template <typename Arena> void PvPRevengeButton<Arena>::Confirm()
{
    // Checked again at the yes, because a request or a loading may have begun since the click.
    if (!_userData || _request || _loading)
        return;
    // A balance equal to the price is enough: with a price of 50, 50 diamonds pass and 49 open the
    // dialog about lacking them.
    if (_userData->Diamond() < GameDefine::Instance().ServerSetting.arena_revenge_cash)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackDiamond);
        return;
    }
    if (!Arena::HasTicket(*_userData))
    {
        SendMessageImmediate(Arena::LackTicket);
        return;
    }
    // Kept as a member because OnMessage matches the reply or error against this very packet.
    _request = Arena::Revenge(_enemyUserID);
    // Held until the battle's loading unlocks it, or until the request fails.
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(_request));
}

// The template's bodies are in this source file and the header declares these instances extern, so
// another arena needs a line in both places.
template class PvPRevengeButton<pvp_arena::Single>;
template class PvPRevengeButton<pvp_arena::Group>;
