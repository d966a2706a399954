#pragma once
// Sweeps a 1v1 opponent without playing the fight.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/ArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ArenaBattleQuick_Request_ArenaBattleQuick(X) \
    X(std::string, enemy_id, "")

#define GC_MEMBERS_Packet_ArenaBattleQuick_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::optional<int32_t>, point, std::nullopt) \
    X(std::optional<int32_t>, daily_point, std::nullopt) \
    X(std::optional<int32_t>, inc_rating, std::nullopt) \
    X(std::shared_ptr<ArenaUserInfo>, pvp_user, New<ArenaUserInfo>())
// clang-format on

/// Sweeps a 1v1 opponent without playing the fight (POST "/arena/battle/quick").
class Packet_ArenaBattleQuick : public Packet_Base
{
public:
    /// The user id of the opponent to sweep.
    struct Request_ArenaBattleQuick : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ArenaBattleQuick,
                          GC_MEMBERS_Packet_ArenaBattleQuick_Request_ArenaBattleQuick);
    };

    /// What the sweep gave; the tickets, diamonds, event points and today's event points after it;
    /// the rating change; the arena state and the other reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_ArenaBattleQuick_Encrypted);
        GC_RECORD_COUNTS("point", "daily_point");
    };

    Packet_ArenaBattleQuick();

    GC_PACKET_CLASS(ArenaBattleQuick, Encrypted);
};

} // namespace Network
