#pragma once
// The player's counters of the day and of the running events.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_PurchaseCountInfo(X) \
    X(int32_t, data_id, 0) \
    X(int32_t, count, 0)

#define GC_MEMBERS_UserActivityInfo(X) \
    X(std::vector<int32_t>, shop_double_bonus_purchases, {}) \
    X(std::vector<PurchaseCountInfo>, shop_purchases2, {}) \
    X(std::vector<PurchaseCountInfo>, exchange_shop_purchases2, {}) \
    X(std::vector<int32_t>, event_shop_purchases, {}) \
    X(int32_t, event_shop_point, 0) \
    X(int32_t, event_shop_point_reward, 0) \
    X(int32_t, daily_advertisement, 0) \
    X(int32_t, daily_world_count, 0) \
    X(bool, guild_mission_reward, false) \
    X(bool, daily_play_free_gacha, false) \
    X(std::vector<int32_t>, daily_complete_missions, {}) \
    X(std::vector<int32_t>, weekly_complete_missions, {}) \
    X(std::vector<int32_t>, building_rewards, {}) \
    X(std::vector<int32_t>, daily_guild_complete_missions, {}) \
    X(bool, guild_attendance_reward, false)
// clang-format on

/// How many of one goods id were bought.
struct PurchaseCountInfo
{
    GC_RECORD(PurchaseCountInfo, GC_MEMBERS_PurchaseCountInfo);
};

/// The day's and the events' activity: purchases, searches, missions and rewards taken. The
/// player model keeps the latest one received whole.
struct UserActivityInfo
{
    GC_RECORD(UserActivityInfo, GC_MEMBERS_UserActivityInfo);
};

} // namespace Network
