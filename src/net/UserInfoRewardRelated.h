#pragma once
// The reward members: the new totals of currencies, tickets, coins, heroines, inventory and
// unlocks after a call.

#include "net/HeroInfo.h"
#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// Each reward member on its own, so that a reply record can list the reward members after its
// own members and leave out those it declares itself with a type of its own (a plain `gold`,
// its own `items`): GC_REWARD_gold(X) GC_REWARD_cash(X) ...
// clang-format off
#define GC_REWARD_gold(X) X(std::optional<int32_t>, gold, std::nullopt)
#define GC_REWARD_cash(X) X(std::optional<int32_t>, cash, std::nullopt)
#define GC_REWARD_pcash(X) X(std::optional<int32_t>, pcash, std::nullopt)
#define GC_REWARD_heart(X) X(std::optional<int32_t>, heart, std::nullopt)
#define GC_REWARD_heart_next_regen_seconds(X) X(std::optional<int32_t>, heart_next_regen_seconds, std::nullopt)
#define GC_REWARD_ticket(X) X(std::optional<int32_t>, ticket, std::nullopt)
#define GC_REWARD_ticket2(X) X(std::optional<int32_t>, ticket2, std::nullopt)
#define GC_REWARD_updated_heroes(X) X(std::vector<HeroInfo>, updated_heroes, {})
#define GC_REWARD_updated_items(X) X(std::vector<ItemInfo>, updated_items, {})
#define GC_REWARD_subscriptions(X) X(std::vector<SubscriptionInfo>, subscriptions, {})
#define GC_REWARD_items(X) X(std::vector<ItemInfo>, items, {})
#define GC_REWARD_enchant_ids(X) X(std::vector<int32_t>, enchant_ids, {})
#define GC_REWARD_hero_skin_ids(X) X(std::vector<int32_t>, hero_skin_ids, {})
#define GC_REWARD_wallpaper_ids(X) X(std::vector<int32_t>, wallpaper_ids, {})
#define GC_REWARD_guild_coin(X) X(std::optional<int32_t>, guild_coin, std::nullopt)
#define GC_REWARD_arena_coin(X) X(std::optional<int32_t>, arena_coin, std::nullopt)
#define GC_REWARD_arena_coin2(X) X(std::optional<int32_t>, arena_coin2, std::nullopt)
#define GC_REWARD_pendant(X) X(std::optional<int32_t>, pendant, std::nullopt)

#define GC_MEMBERS_UserInfoRewardRelated(X) \
    GC_REWARD_gold(X) \
    GC_REWARD_cash(X) \
    GC_REWARD_pcash(X) \
    GC_REWARD_heart(X) \
    GC_REWARD_heart_next_regen_seconds(X) \
    GC_REWARD_ticket(X) \
    GC_REWARD_ticket2(X) \
    GC_REWARD_updated_heroes(X) \
    GC_REWARD_updated_items(X) \
    GC_REWARD_subscriptions(X) \
    GC_REWARD_items(X) \
    GC_REWARD_enchant_ids(X) \
    GC_REWARD_hero_skin_ids(X) \
    GC_REWARD_wallpaper_ids(X) \
    GC_REWARD_guild_coin(X) \
    GC_REWARD_arena_coin(X) \
    GC_REWARD_arena_coin2(X) \
    GC_REWARD_pendant(X)
// clang-format on

/// The 18 reward members. Every value is a new total, never an increment; an optional without
/// value and an empty list mean unchanged. The whole reply of the developer grant, and the base
/// of the login reply and of every reply record that carries the reward members, so the reward
/// application takes any of them as this type.
struct UserInfoRewardRelated
{
    GC_RECORD(UserInfoRewardRelated, GC_MEMBERS_UserInfoRewardRelated);
};

} // namespace Network
