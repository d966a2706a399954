#pragma once
// The login reply: the whole account at sign-in.

#include "net/DungeonInfo.h"
#include "net/GroupArenaUserInfo.h"
#include "net/Record.h"
#include "net/ResearchHeroInfo.h"
#include "net/RuneInfo.h"
#include "net/TeamInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfoRewardRelated.h"
#include "net/UserRankingInfo.h"
#include "net/WorldInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_UserInfo_Tower_levels(X) \
    X(int32_t, tower_id, 0) \
    X(int32_t, level, 0)

#define GC_MEMBERS_UserInfo(X) \
    X(std::string, user_id, "") \
    X(bool, developer, false) \
    X(std::string, name, "") \
    X(int32_t, level, 0) \
    X(int32_t, exp, 0) \
    X(int32_t, profile_hero_id, 0) \
    X(int32_t, profile_hero_skin_id, 0) \
    X(std::string, profile_message, "") \
    X(int32_t, max_heart, 0) \
    X(int32_t, heart_regen_interval, 0) \
    X(int32_t, heart_regen_amount, 0) \
    X(int32_t, level_reward, 0) \
    X(std::vector<int32_t>, level_preward_ids, {}) \
    X(int32_t, astron_pass, 0) \
    X(int32_t, astron_progress, 0) \
    X(int32_t, point, 0) \
    X(int32_t, daily_point, 0) \
    X(int32_t, daily_play_guild_stage, 0) \
    X(int32_t, daily_play_event_stage, 0) \
    X(int32_t, v_pass_point, 0) \
    X(std::vector<int32_t>, v_pass_reward_ids, {}) \
    X(std::vector<int32_t>, v_pass_premium_reward_ids, {}) \
    X(int32_t, break_hero_point, 0) \
    X(std::vector<int32_t>, tower_unlocked_ids, {}) \
    X(std::vector<Tower_levels>, tower_levels, {}) \
    X(int32_t, daily_arena_ticket_purchase, 0) \
    X(int32_t, daily_arena_enemy_refresh, 0) \
    X(int32_t, welcome_back_reward, 0) \
    X(int32_t, team_index, 0) \
    X(std::vector<int32_t>, tutorials, {}) \
    X(std::vector<WorldInfo>, worlds, {}) \
    X(std::vector<TeamInfo>, teams, {}) \
    X(std::vector<FormationInfo>, formations, {}) \
    X(std::vector<BuildingInfo>, buildings, {}) \
    X(std::vector<ResearchHeroInfo>, research_heroes, {}) \
    X(std::vector<RuneInfo>, runes, {}) \
    X(std::vector<int32_t>, story_reward_ids, {}) \
    X(std::vector<int32_t>, house_reward_progress, {}) \
    X(int32_t, attack_power, 0) \
    X(std::vector<int32_t>, complete_stage_missions, {}) \
    X(std::vector<int32_t>, complete_achievements, {}) \
    X(int32_t, tutorial_perks, 0) \
    X(int32_t, guild_exp, 0) \
    X(std::vector<int32_t>, ads_reward_ids, {}) \
    X(int32_t, ads_heart, 0) \
    X(int32_t, ads_max_heart, 0) \
    X(int32_t, ads_heart_regen_interval, 0) \
    X(int32_t, ads_heart_regen_amount, 0) \
    X(int32_t, ads_heart_next_regen_seconds, 0) \
    X(int32_t, guild_attendance, 0) \
    X(int32_t, gift_count, 0) \
    X(int32_t, vault_count, 0) \
    X(std::shared_ptr<DungeonInfo>, dungeon, New<DungeonInfo>()) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>()) \
    X(std::shared_ptr<UserRankingInfo>, ranking, New<UserRankingInfo>()) \
    X(std::shared_ptr<GroupArenaUserInfo>, group_pvp_user, New<GroupArenaUserInfo>()) \
    X(std::string, guild_name, "") \
    X(int32_t, guild_total_exp, 0) \
    X(int32_t, max_exp, 0)
// clang-format on

/// The account at sign-in: the 18 reward members first (here the starting totals), then
/// profile, stamina, progress, teams, formations, buildings, production slots, runes, the maze,
/// the day's activity, ranking and the 3v3 arena. A record member the reply sends as null
/// holds nothing; one the reply leaves out is a new record with its initial values.
struct UserInfo : UserInfoRewardRelated
{
    /// The cleared level of one tower.
    struct Tower_levels
    {
        GC_RECORD(Tower_levels, GC_MEMBERS_UserInfo_Tower_levels);
    };

    GC_RECORD_EXTENDS(UserInfo, UserInfoRewardRelated, GC_MEMBERS_UserInfo);
};

} // namespace Network
