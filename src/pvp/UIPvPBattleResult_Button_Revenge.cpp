/*
 * Takes a revenge from the click to the start of the battle. OnClickImpl asks the player, Confirm
 * checks the price and sends the request, the reply looks up the opponent and opens the curtain,
 * and Event_PvPBattle_LoadingReady starts the battle. `_request` and `_loading` mark the two
 * waiting stages, and Confirm does nothing during either.
 */
#include "pvp/UIPvPBattleResult_Button_Revenge.h"

#include "core/Msg_PvPBattleResultInfo.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "net/Packet_ArenaBattleRevenge.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIReadyPvP.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

using ID = MessageID;

void UIPvPBattleResult_Button_Revenge::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::SetText(Cost, GameUtil::NumberToText(GameDefine::Instance().ServerSetting.arena_revenge_cash));
}

void UIPvPBattleResult_Button_Revenge::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (ID id : {ID::Event_PvPBattle_GameResult_Info, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Event_PvPBattle_LoadingReady})
        AddListener(id);
}

void UIPvPBattleResult_Button_Revenge::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvPBattle_GameResult_Info:
        if (const auto info = data.As<Msg_PvPBattleResultInfo>())
        {
            // The opponent is remembered by ID only, as the record to fight is looked up again
            // once the request is answered.
            _pvpData = info->PvPData;
            _enemyUserID = info->EnemyUserID;
            if (info->UserData)
                _userData = info->UserData;
        }
        break;
    case ID::Response_Net_Packet:
    {
        // Replies to other requests arrive here too, so the packet must be the very object that
        // was sent. The test of `_request` comes first because a payload that is no packet gives
        // null, which would equal an empty `_request`.
        if (!_request || data.As<Network::Packet_Base>() != _request)
            break;
        _request = nullptr;
        // Cleared before the search, so that an opponent found for an earlier request cannot be
        // taken for this one.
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
            pvp_ui::TellRevengeOpponentGone(*this, "ArenaBattleRevenge");
            break;
        }
        // Set before the curtain opens, so that a ready message sent while it opens is not missed.
        _loading = true;
        pvp_ready::OpenCurtain(*this, _userData, _pvpData, _targetEnemy);
        break;
    }
    case ID::Response_Net_Error:
        // Only the failure of this button's own request lifts the lock; another request's error
        // leaves it in place.
        if (_request && data.As<Network::Packet_Base>() == _request)
        {
            _request = nullptr;
            SendMessageImmediate(ID::Call_InputEvent_Unlock);
        }
        break;
    case ID::Event_PvPBattle_LoadingReady:
        // The exchange lowers the flag as it reads it, so a second ready message, or one for a
        // loading not begun here, starts no battle.
        if (std::exchange(_loading, false) && _targetEnemy)
            pvp_ready::StartBattle(*this, _userData, _pvpData, _targetEnemy);
        break;
    default: break;
    }
}

void UIPvPBattleResult_Button_Revenge::OnClickImpl()
{
    if (!_userData)
        return;
    // The answer comes later, when the button may be gone; the callback therefore holds a Ref and
    // tests it before calling Confirm.
    pvp_ui::AskRevenge(*this, [self = engine::Ref<UIPvPBattleResult_Button_Revenge>(this)] {
        if (self)
            self->Confirm();
    });
}

void UIPvPBattleResult_Button_Revenge::Confirm()
{
    if (!_userData || _request || _loading)
        return;
    // Having exactly the price is enough: at a price of 30, 30 diamonds pass and 29 bring up the
    // dialog. Diamonds are checked before tickets, so a player short of both sees only the diamond
    // dialog. Nothing is deducted here.
    if (_userData->Diamond() < GameDefine::Instance().ServerSetting.arena_revenge_cash)
    {
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackDiamond);
        return;
    }
    if (_userData->PvPTicket() < 1)
    {
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackPvPTicket);
        return;
    }
    auto packet = std::make_shared<Network::Packet_ArenaBattleRevenge>();
    packet->RequestData()->enemy_id = _enemyUserID;
    // Stored before the packet is sent, because the reply is recognised by comparing with it.
    _request = packet;
    // Held until the battle's loading unlocks it, or until the request fails.
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}
