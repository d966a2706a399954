#pragma once
// Opens a box of the bingo board that the server chooses.

#include <cstdint>
#include <memory>
#include <optional>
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
#define GC_MEMBERS_Packet_BingoSelectCom_Encrypted(X) \
    X(std::optional<int32_t>, bingo_slot, std::nullopt) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<BingoInfo>, bingo, New<BingoInfo>())
// clang-format on

/// Opens a box of the bingo board that the server chooses (POST "/bingo/select-com", no body).
class Packet_BingoSelectCom : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(BingoSelectCom);

    /// The position of the box opened (none reads as 0), what it gave, the inventory, the board
    /// after the call and the other reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_BingoSelectCom_Encrypted);
    };

    Packet_BingoSelectCom();

    GC_PACKET_CLASS(BingoSelectCom, Encrypted);
};

} // namespace Network
