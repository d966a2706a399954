#pragma once
// What the raid ready screen's parts read alike: the raid model a record carries, the state
// keys and the player's tries played today.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/MessageListener.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"

namespace guild_raid
{

using ID = MessageID;

using StateKey = UIStateInfoManager::Key;

inline std::shared_ptr<Data_GuildRaid> RaidOf(const std::shared_ptr<Msg_Send_GuildRaidInfo>& record)
{
    return record ? record->Guild_Raid_Data : nullptr;
}

/// The player's free tries played today and paid guild-coin tries used.
inline std::pair<int32_t, int32_t> PlayCounts(const Data_GuildRaid& raid)
{
    const std::string me = Data_User::UserId();
    return {raid.GetFreeCountToID(me), raid.GetLimitTimeToID(me)};
}

} // namespace guild_raid
