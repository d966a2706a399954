/*
 * Rebuilds the ranking rows from the raid's member list whenever TakeLobbyRecord accepts a
 * message.
 */
#include "guild/UIGuild_PointList.h"

#include "model/Data_GuildRaid.h"
#include "model/ModelMath.h"
#include "guild/UIGuild_Raid_UserRanking.h"
#include "guild/UIGuild_RaidPointsParts.h"

using guild_raid::TakeLobbyRecord;

void UIGuild_PointList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_GuildCooperative_Call_GuildData);
    AddListener(MessageID::Event_Net_UpdateGuildRaidData);
}

void UIGuild_PointList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (TakeLobbyRecord(msgID, data, _raidData, _userData))
        Rebuild();
}

void UIGuild_PointList::Rebuild()
{
    // Old entries are dropped first, since each accepted message builds the whole list anew.
    _listInfo.clear();
    DataList data;
    for (size_t i = 0; i < _raidData->GuildRaid_members.size(); ++i)
    {
        const Network::GuildRaidUser& member = _raidData->GuildRaid_members[i];
        // The points arrive as text; a value that does not parse is skipped like 0.
        const auto points = ModelMath::ParseInt(member.point);
        if (!points || *points <= 0)
            continue;
        auto info = std::make_shared<UIGuild_Raid_UserRanking::UIGuild_RankInfo>();
        info->User_RankInfo = member;
        // The rank is the place in the member list, which is not sorted here: the entry at index 2
        // gets rank 3.
        info->Rank = static_cast<int32_t>(i) + 1;
        _listInfo.push_back(info);
        data.emplace_back(info);
    }
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}
