#pragma once
// What the raid lobby's panels read alike from a raid push: the raid model it carries, the
// season's stage count and the carousel index a message names.

#include <cstdint>
#include <memory>

#include <fmt/format.h>

#include "core/MessageListener.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "engine/Log.h"
#include "engine/Payload.h"
#include "model/Data_GuildRaid.h"

namespace guild_raid
{

using ID = MessageID;

inline std::shared_ptr<Data_GuildRaid> RaidOf(const engine::Payload& data)
{
    const auto record = data.As<Msg_Send_GuildRaidInfo>();
    return record ? record->Guild_Raid_Data : nullptr;
}

inline int32_t StageCount(const std::shared_ptr<Data_GuildRaid>& raid)
{
    return raid ? static_cast<int32_t>(raid->RaidInfo.size()) : 0;
}

/// The carousel index a Call_RaidStageInfo_Index carries, when it names a stage; an index
/// outside the stages is left, with a warning.
inline bool StageIndexOf(const engine::Payload& data, const std::shared_ptr<Data_GuildRaid>& raid, const char* who,
                  int32_t& index)
{
    const int32_t* value = data.As<int32_t>();
    if (value == nullptr)
        return false;
    if (*value < 0 || *value >= StageCount(raid))
    {
        engine::Log::Warning(fmt::format("{}: stage index {} is outside the season's {} stages; ignored", who,
                                         *value, StageCount(raid)));
        return false;
    }
    index = *value;
    return true;
}

} // namespace guild_raid
