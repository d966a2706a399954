#pragma once
// The reward members: the new totals of currencies, tickets, coins, heroines, inventory and
// unlocks after a call.

#include "net/HeroInfo.h"
#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_UserInfoRewardRelated(X) \
    X(std::optional<int32_t>, gold, std::nullopt) \
    X(std::optional<int32_t>, cash, std::nullopt) \
    X(std::optional<int32_t>, pcash, std::nullopt) \
    X(std::optional<int32_t>, heart, std::nullopt) \
    X(std::optional<int32_t>, heart_next_regen_seconds, std::nullopt) \
    X(std::optional<int32_t>, ticket, std::nullopt) \
    X(std::optional<int32_t>, ticket2, std::nullopt) \
    X(std::vector<HeroInfo>, updated_heroes, {}) \
    X(std::vector<ItemInfo>, updated_items, {}) \
    X(std::vector<SubscriptionInfo>, subscriptions, {}) \
    X(std::vector<ItemInfo>, items, {}) \
    X(std::vector<int32_t>, enchant_ids, {}) \
    X(std::vector<int32_t>, hero_skin_ids, {}) \
    X(std::vector<int32_t>, wallpaper_ids, {}) \
    X(std::optional<int32_t>, guild_coin, std::nullopt) \
    X(std::optional<int32_t>, arena_coin, std::nullopt) \
    X(std::optional<int32_t>, arena_coin2, std::nullopt) \
    X(std::optional<int32_t>, pendant, std::nullopt)
// clang-format on

/// The 18 reward members. Every value is a new total, never an increment; an optional without
/// value and an empty list mean unchanged. The whole reply of the developer grant, and the base
/// of the login reply and of every reply record that carries the reward members, so the reward
/// application takes any of them as this type.
struct UserInfoRewardRelated
{
    GC_RECORD(UserInfoRewardRelated, GC_MEMBERS_UserInfoRewardRelated);
    GC_RECORD_COUNTS("gold", "cash", "pcash", "heart", "heart_next_regen_seconds", "ticket", "ticket2", "guild_coin", "arena_coin", "arena_coin2", "pendant");
};

} // namespace Network
