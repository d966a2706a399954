#pragma once
// Opens the box of the bingo board the player chose.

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
#define GC_MEMBERS_Packet_BingoSelectUser_Request_BingoSelectUser(X) \
    X(std::optional<int32_t>, slot_index, std::nullopt)

#define GC_MEMBERS_Packet_BingoSelectUser_Encrypted(X) \
    X(std::optional<int32_t>, bingo_slot, std::nullopt) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<BingoInfo>, bingo, New<BingoInfo>())
// clang-format on

/// Opens the box of the bingo board the player chose (POST "/bingo/select-user").
class Packet_BingoSelectUser : public Packet_Base
{
public:
    /// The board position of the chosen box.
    struct Request_BingoSelectUser : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_BingoSelectUser, GC_MEMBERS_Packet_BingoSelectUser_Request_BingoSelectUser);
    };

    /// The position of the box opened (none reads as 0), what it gave, the inventory, the board
    /// after the call and the other reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_BingoSelectUser_Encrypted);
    };

    Packet_BingoSelectUser();

    GC_PACKET_CLASS(BingoSelectUser, Encrypted);
};

} // namespace Network
