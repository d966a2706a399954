#pragma once
// Opens the box of the bingo board the player chose.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/BingoInfo.h"
#include "net/HeroInfo.h"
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
    X(std::vector<ItemInfo>, items, {}) \
    X(std::shared_ptr<BingoInfo>, bingo, New<BingoInfo>()) \
    GC_REWARD_gold(X) GC_REWARD_cash(X) GC_REWARD_pcash(X) GC_REWARD_heart(X) \
    GC_REWARD_heart_next_regen_seconds(X) GC_REWARD_ticket(X) GC_REWARD_ticket2(X) GC_REWARD_updated_heroes(X) \
    GC_REWARD_updated_items(X) GC_REWARD_subscriptions(X) GC_REWARD_enchant_ids(X) GC_REWARD_hero_skin_ids(X) \
    GC_REWARD_wallpaper_ids(X) GC_REWARD_guild_coin(X) GC_REWARD_arena_coin(X) GC_REWARD_arena_coin2(X) \
    GC_REWARD_pendant(X)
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
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_BingoSelectUser_Encrypted);
    };

    Packet_BingoSelectUser();

    GC_PACKET_CLASS(BingoSelectUser, Encrypted);
};

} // namespace Network
