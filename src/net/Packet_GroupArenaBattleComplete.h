#pragma once
// Reports a finished 3v3 fight.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/GroupArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GroupArenaBattleComplete_Request_GroupArenaBattleComplete(X) \
    X(std::optional<int32_t>, star, std::nullopt) \
    X(std::optional<int32_t>, playtime, std::nullopt) \
    X(std::string, token, "") \
    X(std::string, custom, "")

#define GC_MEMBERS_Packet_GroupArenaBattleComplete_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::optional<int32_t>, highest_grade_reward_cash, std::nullopt) \
    X(std::optional<int32_t>, inc_rating, std::nullopt) \
    X(std::shared_ptr<GroupArenaUserInfo>, group_pvp_user, New<GroupArenaUserInfo>())
// clang-format on

/// Reports a finished 3v3 fight (POST "/group-arena/battle/complete").
class Packet_GroupArenaBattleComplete : public Packet_Base
{
public:
    /// The rounds won, the total length in seconds, the play token of the start reply, and the JSON
    /// array of the rounds' battle statistics, carried unchanged.
    struct Request_GroupArenaBattleComplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_GroupArenaBattleComplete,
                          GC_MEMBERS_Packet_GroupArenaBattleComplete_Request_GroupArenaBattleComplete);
    };

    /// What the fight gave, the diamonds, the highest-grade reward's diamonds (only when the fight
    /// earned one), the rating change, the 3v3 state and the other reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated,
                          GC_MEMBERS_Packet_GroupArenaBattleComplete_Encrypted);
        GC_RECORD_COUNTS("highest_grade_reward_cash");
    };

    Packet_GroupArenaBattleComplete();

    GC_PACKET_CLASS(GroupArenaBattleComplete, Encrypted);
};

} // namespace Network
