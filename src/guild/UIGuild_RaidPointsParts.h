#pragma once
// How the raid point bar and the member ranking take the lobby's raid record.

#include <memory>

#include "core/MessageListener.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "engine/Payload.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"

namespace guild_raid
{

// The lobby's raid record (Event_GuildCooperative_Call_GuildData) kept, or a raid update for a
// component that has one: whether to draw.
inline bool TakeLobbyRecord(MessageID msgID, const engine::Payload& data, std::shared_ptr<Data_GuildRaid>& raid,
                     std::shared_ptr<Data_User>& user)
{
    if (msgID == MessageID::Event_Net_UpdateGuildRaidData)
        return raid != nullptr;
    if (msgID != MessageID::Event_GuildCooperative_Call_GuildData)
        return false;
    auto info = data.As<Msg_Send_GuildRaidInfo>();
    if (!info || !info->Guild_Raid_Data)
        return false;
    raid = info->Guild_Raid_Data;
    if (info->UserData)
        user = info->UserData;
    return true;
}

} // namespace guild_raid
