#pragma once
// The report of a finished guild raid fight.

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

/// Reports a finished guild raid fight (POST "/guild-raid/stages/" + the raid stage's level +
/// "/complete"). A play time the sender did not set goes as null.
class Packet_GuildRaidStagecomplete : public Packet_Base
{
public:
    struct Request_GuildRaidStagecomplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_GuildRaidStagecomplete,
                          GC_MEMBERS_Packet_GuildRaidStagecomplete_Request_GuildRaidStagecomplete);
    };

    /// What the fight gave and the reward members (the guild coins and the inventory among them).
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_GuildRaidStagecomplete_Encrypted);
    };

    explicit Packet_GuildRaidStagecomplete(int32_t stageLevel);

    /// The raid stage's level, also in the path.
    int32_t StageLevel = 0;

    GC_PACKET_CLASS(GuildRaidStagecomplete, Encrypted);
};

} // namespace Network
