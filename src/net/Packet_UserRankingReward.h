#pragma once
// Takes the attack-power ranking reward; the same path as the ranking list, by POST.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"
#include "net/UserRankingInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_UserRankingReward_Encrypted(X) \
    X(std::optional<int32_t>, gold, std::nullopt) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<UserRankingInfo>, ranking, New<UserRankingInfo>()) \
    GC_REWARD_cash(X) GC_REWARD_pcash(X) GC_REWARD_heart(X) GC_REWARD_heart_next_regen_seconds(X) \
    GC_REWARD_ticket(X) GC_REWARD_ticket2(X) GC_REWARD_updated_heroes(X) GC_REWARD_updated_items(X) \
    GC_REWARD_subscriptions(X) GC_REWARD_items(X) GC_REWARD_enchant_ids(X) GC_REWARD_hero_skin_ids(X) \
    GC_REWARD_wallpaper_ids(X) GC_REWARD_guild_coin(X) GC_REWARD_arena_coin(X) GC_REWARD_arena_coin2(X) \
    GC_REWARD_pendant(X)
// clang-format on

/// Takes the attack-power ranking reward; the same path as the ranking list, by POST (POST
/// "/rankings/attack-power", no body).
class Packet_UserRankingReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserRankingReward);

    /// The gold, what was granted, the player's own ranking record after the claim and the other
    /// reward members.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_UserRankingReward_Encrypted);
    };

    Packet_UserRankingReward();

    GC_PACKET_CLASS(UserRankingReward, Encrypted);
};

} // namespace Network
