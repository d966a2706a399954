#pragma once
// The server settings of the run, the reply of the settings call ("/setting").

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_ServerSetting(X) \
    X(std::string, server_date, "") \
    X(int32_t, latest_version, 0) \
    X(std::string, service_maintenance, "") \
    X(int32_t, hero_awake_reward_cash, 0) \
    X(int32_t, hero_hatching_soul, 0) \
    X(int32_t, formation_exp_cash, 0) \
    X(int32_t, formation_add_exp, 0) \
    X(int32_t, arena_revenge_cash, 0) \
    X(int32_t, arena_matching_gold, 0) \
    X(int32_t, ticket_purchasable_count, 0) \
    X(int32_t, ticket_price_cash, 0) \
    X(int32_t, gift_max_user_gold, 0) \
    X(int32_t, gift_max_user_cash, 0) \
    X(int32_t, gift_max_user_heart, 0) \
    X(int32_t, astron_increase_progress, 0) \
    X(int32_t, world_daily_limit, 0) \
    X(int32_t, guild_daily_donation_limit, 0) \
    X(int32_t, bingo_cost_com, 0) \
    X(int32_t, bingo_cost_user, 0) \
    X(int32_t, bingo_reset_cash, 0) \
    X(int32_t, dungeon_ticket_cash, 0) \
    X(int32_t, dungeon_buff_reset_cash, 0) \
    X(int32_t, cash_per_pcash, 0) \
    X(int32_t, gold_per_pcash, 0) \
    X(int32_t, heart_per_pcash, 0) \
    X(int32_t, tower_unlock_free, 0) \
    X(int32_t, tower_unlock_pcash, 0) \
    X(int32_t, guild_raid_stage_free_try, 0) \
    X(int32_t, guild_raid_stage_limit, 0) \
    X(int32_t, guild_raid_buff_costs, 0) \
    X(bool, disable_attendance, false) \
    X(bool, disable_tower, false) \
    X(bool, disable_iap, false) \
    X(bool, disable_exchange_shop_101, false) \
    X(bool, disable_exchange_shop_102, false) \
    X(bool, disable_exchange_shop_103, false) \
    X(bool, disable_arena, false) \
    X(bool, disable_group_arena, false) \
    X(std::string, android_asset_ver, "") \
    X(std::string, ios_asset_ver, "") \
    X(std::string, client_custom_data, "") \
    X(int32_t, guild_stage_free_play, 0) \
    X(int32_t, hero_refund_pcash, 0) \
    X(int32_t, hero_refund_pct, 0)
// clang-format on

/// Server settings: versions, maintenance text, prices, limits, switches and the content
/// version. Held whole as the run's current settings and replaced by each settings reply.
struct ServerSetting
{
    GC_RECORD(ServerSetting, GC_MEMBERS_ServerSetting);
};

} // namespace Network
