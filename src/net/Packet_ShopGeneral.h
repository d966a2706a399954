#pragma once
// Buys a general shop row with game currencies.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ShopGeneral_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::optional<int32_t>, cash, std::nullopt) \
    X(std::optional<int32_t>, gold, std::nullopt) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>()) \
    GC_REWARD_pcash(X) GC_REWARD_heart(X) GC_REWARD_heart_next_regen_seconds(X) GC_REWARD_ticket(X) \
    GC_REWARD_ticket2(X) GC_REWARD_updated_heroes(X) GC_REWARD_updated_items(X) GC_REWARD_subscriptions(X) \
    GC_REWARD_items(X) GC_REWARD_enchant_ids(X) GC_REWARD_hero_skin_ids(X) GC_REWARD_wallpaper_ids(X) \
    GC_REWARD_guild_coin(X) GC_REWARD_arena_coin(X) GC_REWARD_arena_coin2(X) GC_REWARD_pendant(X)
// clang-format on

/// Buys a general shop row with game currencies (POST "/shop/general/" + ShopId, no body).
class Packet_ShopGeneral : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ShopGeneral);

    /// What was bought, the diamonds and gold, the activity record and the other reward members.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ShopGeneral_Encrypted);
    };

    explicit Packet_ShopGeneral(int32_t shopId);

    /// The shop row's table id, also the last path segment.
    int32_t ShopId;

    GC_PACKET_CLASS(ShopGeneral, Encrypted);
};

} // namespace Network
