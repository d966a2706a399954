/*
 * Turns the battle-ready message into a stage list. The handler keeps the raid record, the
 * selected index and the clear count, builds one row per stage and hands the rows to the base
 * list. Only then does it send the date request and turn on the maintenance check. User data calls
 * pass straight to the base and build no rows.
 */
#include "guild/UIGuild_BattleReady_Stage.h"

#include "core/Msg_Send_GuildRaidInfo.h"
#include "model/Data_User.h"
#include "guild/UIGuild_Ready_BattleStart.h"
#include "guild/UIGuild_CoopReady_listItem.h"
#include "guild/UIGuild_ReadyParts.h"

using guild_raid::ID;
using guild_raid::RaidOf;

void UIGuild_BattleReady_Stage::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(ID::Event_Call_Guild_BattleReady);
}

void UIGuild_BattleReady_Stage::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(std::move(userData));
}

void UIGuild_BattleReady_Stage::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(std::move(userData));
}

void UIGuild_BattleReady_Stage::OnMessage(MessageID msgID, MessageListener* sender,
                                          const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_Call_Guild_BattleReady)
        return;
    const auto ready = data.As<UIGuild_Ready_BattleStart::BattleReadyData>();
    if (!ready)
        return;
    Guild_Info = ready->RaidData;
    _selectIndex = ready->StageIndex;
    _totalClearCount = ready->totalClearCount;
    _listInfo.clear();
    // Without a raid the rows stay empty, yet the list is still reset and both messages still go
    // out.
    const auto raid = RaidOf(Guild_Info);
    if (raid)
    {
        const auto stages = raid->Stages();
        for (size_t i = 0; i < stages.size(); ++i)
        {
            auto row = std::make_shared<UIGuild_CoopReady_listItem::RaidStageInfo>();
            row->Raid_StageData = stages[i];
            row->Guild_Data = raid;
            row->DataUser = Guild_Info->UserData;
            // Positions count from 0: a StageIndex of 2 selects the third row, and an index
            // outside the list selects none.
            row->Selected = static_cast<int32_t>(i) == _selectIndex;
            _listInfo.push_back(std::move(row));
        }
    }
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine,
        DataList(_listInfo.begin(), _listInfo.end()));
    SendMessage(ID::Request_GuildRaid_DateInfo);
    SendMessage(ID::Call_GuildRaid_EnableAutoMaintenanceCheck, true);
}
