#pragma once
// A guild, its members and their guild raid records, as the guild socket replies and pushes
// carry them.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_GuildUser(X) \
    X(std::string, user_id, "") \
    X(std::string, name, "") \
    X(int32_t, level, 0) \
    X(int32_t, profile_hero_id, 0) \
    X(int32_t, profile_hero_skin_id, 0) \
    X(int32_t, attack_power, 0) \
    X(int32_t, guild_exp, 0) \
    X(std::string, updated_at, "")

#define GC_MEMBERS_GuildRaidUser(X) \
    X(std::string, _id, "") \
    X(std::string, name, "") \
    X(int32_t, level, 0) \
    X(int32_t, profile_hero_id, 0) \
    X(int32_t, profile_hero_skin_id, 0) \
    X(std::string, play_count, "") \
    X(std::string, limited_stage_play_count, "") \
    X(std::string, point, "") \
    X(std::vector<int32_t>, point_reward_ids, {}) \
    X(std::vector<int32_t>, guild_point_reward_ids, {})

#define GC_MEMBERS_GuildRaidInfo(X) \
    X(int32_t, guild_raid_season, 0) \
    X(int32_t, guild_raid_point, 0) \
    X(std::vector<GuildRaidUser>, guild_raid_members, {}) \
    X(std::vector<int32_t>, guild_raid_buff_exps, {})

#define GC_MEMBERS_GuildInfo(X) \
    X(int32_t, guild_raid_season, 0) \
    X(int32_t, guild_raid_point, 0) \
    X(std::vector<GuildRaidUser>, guild_raid_members, {}) \
    X(std::vector<int32_t>, guild_raid_buff_exps, {}) \
    X(std::string, guild_id, "") \
    X(std::string, owner_id, "") \
    X(int32_t, total_exp, 0) \
    X(std::string, name, "") \
    X(std::string, message, "") \
    X(std::string, notice, "") \
    X(std::vector<std::string>, managers, {}) \
    X(bool, is_public, false) \
    X(int32_t, user_level, 0) \
    X(std::vector<GuildUser>, members, {}) \
    X(std::vector<GuildUser>, waiting_members, {})
// clang-format on

/// A guild member or applicant.
struct GuildUser
{
    GC_RECORD(GuildUser, GC_MEMBERS_GuildUser);
};

/// One member's guild raid record. `play_count`, `limited_stage_play_count` and `point` are
/// texts holding decimal integers, as the server sends them; their readers parse them.
struct GuildRaidUser
{
    GC_RECORD(GuildRaidUser, GC_MEMBERS_GuildRaidUser);
};

/// The guild raid push: season, guild points, the members' raid records, buff experience.
struct GuildRaidInfo
{
    GC_RECORD(GuildRaidInfo, GC_MEMBERS_GuildRaidInfo);
};

/// A guild: its raid values, identity, texts (from players: shown without markup), managers,
/// joining rules, members and applicants.
struct GuildInfo
{
    GC_RECORD(GuildInfo, GC_MEMBERS_GuildInfo);
};

} // namespace Network
