#pragma once
// The daily check: the counters of the new day.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/DungeonInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfo.h"
#include "net/UserRankingInfo.h"
#include "net/WorldInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_UserCheckDaily_Encrypted(X) \
    X(int32_t, heart, 0) \
    X(int32_t, heart_next_regen_seconds, 0) \
    X(std::vector<ItemInfo>, items, {}) \
    X(std::vector<WorldInfo>, worlds, {}) \
    X(int32_t, ticket, 0) \
    X(int32_t, ticket2, 0) \
    X(int32_t, astron_pass, 0) \
    X(int32_t, daily_point, 0) \
    X(int32_t, daily_play_guild_stage, 0) \
    X(int32_t, daily_play_event_stage, 0) \
    X(int32_t, v_pass_point, 0) \
    X(std::vector<int32_t>, v_pass_reward_ids, {}) \
    X(std::vector<int32_t>, v_pass_premium_reward_ids, {}) \
    X(std::vector<int32_t>, tower_unlocked_ids, {}) \
    X(std::vector<Tower_levels>, tower_levels, {}) \
    X(int32_t, daily_arena_ticket_purchase, 0) \
    X(int32_t, daily_arena_enemy_refresh, 0) \
    X(std::vector<SubscriptionInfo>, subscriptions, {}) \
    X(std::shared_ptr<DungeonInfo>, dungeon, New<DungeonInfo>()) \
    X(std::vector<int32_t>, ads_reward_ids, {}) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>()) \
    X(std::shared_ptr<UserRankingInfo>, ranking, New<UserRankingInfo>()) \
    X(int32_t, gift_count, 0)
// clang-format on

/// The daily check (POST "/user/check-daily", no body): the day's counters.
class Packet_UserCheckDaily : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserCheckDaily);

    /// The day's counters. The integers are plain: a reply without one sets it to 0.
    struct Encrypted
    {
        /// The cleared level of one tower, the record of the login reply.
        using Tower_levels = UserInfo::Tower_levels;

        GC_RECORD(Encrypted, GC_MEMBERS_Packet_UserCheckDaily_Encrypted);
        GC_RECORD_COUNTS("heart", "heart_next_regen_seconds", "ticket", "ticket2");
    };

    Packet_UserCheckDaily();

    GC_PACKET_CLASS(UserCheckDaily, Encrypted);
};

} // namespace Network
