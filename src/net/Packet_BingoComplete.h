#pragma once
// Takes the reward of the completed bingos.

#include <memory>
#include <string_view>
#include <vector>

#include "net/BingoInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_BingoComplete_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<BingoInfo>, bingo, New<BingoInfo>())
// clang-format on

/// Takes the reward of the completed bingos (POST "/bingo/complete", no body).
class Packet_BingoComplete : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(BingoComplete);

    /// What was granted, the board after the call and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_BingoComplete_Encrypted);
    };

    Packet_BingoComplete();

    GC_PACKET_CLASS(BingoComplete, Encrypted);
};

} // namespace Network
