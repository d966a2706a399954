#pragma once
// Reports a maze battle.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/DungeonInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_DungeonComplete_Buffs(X) \
    X(std::optional<int32_t>, buff_type, std::nullopt) \
    X(std::optional<int32_t>, count, std::nullopt)

#define GC_MEMBERS_Packet_DungeonComplete_Request_DungeonComplete(X) \
    X(std::optional<int32_t>, star, std::nullopt) \
    X(std::optional<int32_t>, playtime, std::nullopt) \
    X(std::string, token, "") \
    X(std::vector<int32_t>, dead_hero_ids, {}) \
    X(std::vector<Buffs>, buffs, {})

#define GC_MEMBERS_Packet_DungeonComplete_Encrypted(X) \
    X(std::shared_ptr<DungeonInfo>, dungeon, New<DungeonInfo>()) \
    X(std::optional<int32_t>, max_heart, std::nullopt) \
    X(std::optional<int32_t>, point, std::nullopt) \
    X(std::optional<int32_t>, daily_point, std::nullopt) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Reports a maze battle (POST "/dungeon/complete").
class Packet_DungeonComplete : public Packet_Base
{
public:
    /// One buff kind of the run and its stacks.
    struct Buffs
    {
        GC_RECORD(Buffs, GC_MEMBERS_Packet_DungeonComplete_Buffs);
    };

    /// 1 after a victory and 0 after a defeat, the battle's seconds, the run token, and after a
    /// victory the heroines fallen in the run and its buffs (a defeat sends both lists empty).
    struct Request_DungeonComplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_DungeonComplete, GC_MEMBERS_Packet_DungeonComplete_Request_DungeonComplete);
    };

    /// The maze after the battle, the new totals, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_DungeonComplete_Encrypted);
        GC_RECORD_COUNTS("max_heart", "point", "daily_point");
    };

    Packet_DungeonComplete();

    GC_PACKET_CLASS(DungeonComplete, Encrypted);
};

} // namespace Network
