#pragma once
// Opens a box of the bingo board that the server chooses.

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
#define GC_MEMBERS_Packet_BingoSelectCom_Encrypted(X) \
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

/// Opens a box of the bingo board that the server chooses (POST "/bingo/select-com", no body).
class Packet_BingoSelectCom : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(BingoSelectCom);

    /// The position of the box opened (none reads as 0), what it gave, the inventory, the board
    /// after the call and the other reward members.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_BingoSelectCom_Encrypted);
    };

    Packet_BingoSelectCom();

    GC_PACKET_CLASS(BingoSelectCom, Encrypted);
};

} // namespace Network
