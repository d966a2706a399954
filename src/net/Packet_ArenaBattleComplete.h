#pragma once
// Reports a finished 1v1 fight.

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
#define GC_MEMBERS_Packet_ArenaBattleComplete_Request_ArenaBattleComplete(X) \
    X(std::optional<int32_t>, star, std::nullopt) \
    X(std::optional<int32_t>, playtime, std::nullopt) \
    X(std::string, token, "") \
    X(std::string, custom, "")

#define GC_MEMBERS_Packet_ArenaBattleComplete_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::optional<int32_t>, inc_rating, std::nullopt) \
    X(std::shared_ptr<ArenaUserInfo>, pvp_user, New<ArenaUserInfo>())
// clang-format on

/// Reports a finished 1v1 fight (POST "/arena/battle/complete").
class Packet_ArenaBattleComplete : public Packet_Base
{
public:
    /// 1 for a won fight and 0 for a lost one, the length in seconds, the play token of the start
    /// reply, and the battle statistics JSON text, carried unchanged.
    struct Request_ArenaBattleComplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ArenaBattleComplete,
                          GC_MEMBERS_Packet_ArenaBattleComplete_Request_ArenaBattleComplete);
    };

    /// What the fight gave, the diamonds, the rating change (none reads as 0), the arena state and
    /// the other reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_ArenaBattleComplete_Encrypted);
    };

    Packet_ArenaBattleComplete();

    GC_PACKET_CLASS(ArenaBattleComplete, Encrypted);
};

} // namespace Network
