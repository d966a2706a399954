/*
 * Keeps one ready record, holding raid and stage index, in step with the lobby's carousel and
 * sends it to the ready screen. Incoming guild data fills it, the left and right messages move its
 * index, and each of these redraws the point text and the lock cover. A click checks the lock
 * before opening; the return from a battle and the tutorial message open directly. The record is
 * created on awake and has to exist before the first message.
 */
#include "guild/UIGuild_Ready_BattleStart.h"

#include <algorithm>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "game/GameUtil.h"
#include "engine/ui/Text.h"
#include "guild/UIGuild_Cooperative.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/UIStateInfoManager.h"
#include "tables/Table_Guild_raid_info.h"
#include "guild/UIGuild_ReadyParts.h"
#include "guild/UIGuild_Ready.h"

using guild_raid::ID;
using guild_raid::StateKey;

namespace
{
bool Locked(const Data_GuildRaid& raid, const Table_Guild_raid_info& row)
{
    // Reaching the condition unlocks: with 20000 needed, 19999 points are locked and 20000 are
    // open.
    return raid.GuildRaid_Point < row.condition_count;
}
} // namespace

void UIGuild_Ready_BattleStart::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    _readyRaidInfo = std::make_shared<BattleReadyData>();
}

void UIGuild_Ready_BattleStart::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (ID id : {ID::Event_GuildCooperative_Call_GuildData, ID::Event_Call_RaidStageInfo_Left,
                  ID::Event_Call_RaidStageInfo_Right, ID::Call_Tutorial_GuildRaid_ReadyEnterButton,
                  ID::Event_Net_UpdateGuildRaidData})
        AddListener(id);
}

void UIGuild_Ready_BattleStart::OnMessage(MessageID msgID, MessageListener* sender,
                                          const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    const int32_t count = _raidData ? static_cast<int32_t>(_raidData->RaidInfo.size()) : 0;
    switch (msgID)
    {
    case ID::Event_GuildCooperative_Call_GuildData:
    {
        auto record = data.As<Msg_Send_GuildRaidInfo>();
        if (!record)
            return;
        _readyRaidInfo->RaidData = record;
        _raidData = record->Guild_Raid_Data;
        _readyRaidInfo->totalClearCount = _raidData ? _raidData->GuildRaid_Point : 0;
        Draw();
        UIStateInfoManager& store = UIStateInfoManager::Instance();
        // Only the key's presence counts here, not its value; an ordinary visit stops at this
        // return and keeps its index.
        if (!store.ContainsKey(StateKey::GuildRaidStageAutoMove))
            return;
        // The stored index is read out of the payload: a typed view of the returned copy
        // would not outlive this statement.
        const engine::Payload stored = store.GetInfo(StateKey::GuildRaidStageIndex);
        if (const int32_t* index = stored.As<int32_t>())
        {
            // The carousel is told at once, so that it and the index kept here agree before the
            // ready screen opens.
            SendMessageImmediate(ID::Call_RaidStageInfo_Index, *index);
            _readyRaidInfo->StageIndex = *index;
            Draw();
            OpenReady();
        }
        // Both keys go after one use, or the next guild data message would open the ready screen
        // again.
        store.Remove(StateKey::GuildRaidStageAutoMove);
        store.Remove(StateKey::GuildRaidStageIndex);
        SendMessage(ID::Call_ChangeAction_Hide);
        break;
    }
    case ID::Event_Net_UpdateGuildRaidData:
        Draw();
        break;
    case ID::Event_Call_RaidStageInfo_Left:
        // Moves wrap round: left from index 0 of four stages gives 3.
        _readyRaidInfo->StageIndex = guild_raid::MoveLeft(_readyRaidInfo->StageIndex, count);
        Draw();
        break;
    case ID::Event_Call_RaidStageInfo_Right:
        _readyRaidInfo->StageIndex = guild_raid::MoveRight(_readyRaidInfo->StageIndex, count);
        Draw();
        break;
    case ID::Call_Tutorial_GuildRaid_ReadyEnterButton:
        OpenReady();
        break;
    default:
        break;
    }
}

void UIGuild_Ready_BattleStart::Draw()
{
    if (!_raidData)
        return;
    // The index counts from 0 and levels from 1, so index 3 asks for level 4.
    const auto row = guild_raid::RowOfLevel(*_raidData, _readyRaidInfo->StageIndex + 1);
    // Without a row the cover is hidden, though a click then does nothing.
    kit::Show(DisableObj, row && Locked(*_raidData, *row));
    // Only the shown number is capped: 12000000 points read as 9999999, while the lock compares
    // the full value.
    kit::SetText(Guild_PointText,
                      GameUtil::NumberToText(std::min(_raidData->GuildRaid_Point, MaxAppearPoint)) + "/" +
                          GameUtil::NumberToText(_raidData->GetGuildMaxPointFromTable()));
}

void UIGuild_Ready_BattleStart::OnClickImpl()
{
    if (!_raidData)
        return;
    const auto row = guild_raid::RowOfLevel(*_raidData, _readyRaidInfo->StageIndex + 1);
    if (!row)
        return;
    if (Locked(*_raidData, *row))
    {
        SendMessage(ID::Call_Popup_ShowToast,
                    kit::Format("ui_guildraid_limit_stage", row->condition_count));
        return;
    }
    OpenReady();
}

void UIGuild_Ready_BattleStart::OpenReady()
{
    SendMessage(ID::Call_UI_Push, std::string(ReadyName));
    SendMessage(ID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(ID::Event_Call_Guild_BattleReady,
                                                   engine::Payload(_readyRaidInfo)));
}
