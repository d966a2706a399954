#pragma once
// Reports a finished guild raid fight.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GuildRaidStagecomplete_Request_GuildRaidStagecomplete(X) \
    X(std::optional<int32_t>, playtime, std::nullopt)

#define GC_MEMBERS_Packet_GuildRaidStagecomplete_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Reports a finished guild raid fight (POST "/guild-raid/stages/" + StageLevel + "/complete").
class Packet_GuildRaidStagecomplete : public Packet_Base
{
public:
    /// The fight's length in seconds; null when the sender set none.
    struct Request_GuildRaidStagecomplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_GuildRaidStagecomplete,
                          GC_MEMBERS_Packet_GuildRaidStagecomplete_Request_GuildRaidStagecomplete);
    };

    /// The guild coins, the inventory, what was granted, and the other reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated,
                          GC_MEMBERS_Packet_GuildRaidStagecomplete_Encrypted);
    };

    explicit Packet_GuildRaidStagecomplete(int32_t stageLevel);

    /// The raid stage's level, the path segment before "/complete".
    int32_t StageLevel;

    GC_PACKET_CLASS(GuildRaidStagecomplete, Encrypted);
};

} // namespace Network
