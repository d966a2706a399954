#pragma once
// The guild raid of the player's guild.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Payload.h"
#include "net/GuildInfo.h"

class Data_Stage_GuildRaid;
class Table_Guild_buff_info;
class Table_Guild_raid_guild_reward;
class Table_Guild_raid_info;
class Table_Guild_raid_reward;
class Table_Guild_raid_season_info;

/// The raid season, the guild's raid points, the raid members (highest points first), the
/// experience of each guild buff and the raid stage models of the season, with the season's
/// table lookups (stages, rewards, buffs). The lobby socket client owns the one instance of
/// the run and refills it from guild records (`Set`) and raid pushes (`RaidUpdate`).
///
/// The raid stage rows, the season row and the stage models always belong to the season
/// held: a record of another season rebuilds them, so a new season never plays the stages
/// of the last one.
class Data_GuildRaid : public engine::PayloadObject
{
public:
    /// A guild buff has levels 0 to 5.
    static constexpr int32_t BuffMaxLevel = 5;
    /// A raid battle has two phases.
    static constexpr int32_t MaxPhase = 2;
    static constexpr int32_t PhaseCount = 2;

    Data_GuildRaid();
    ~Data_GuildRaid() override;
    Data_GuildRaid(const Data_GuildRaid&) = delete;
    Data_GuildRaid& operator=(const Data_GuildRaid&) = delete;

    void Set(int32_t season, int32_t point, std::vector<Network::GuildRaidUser> members,
             std::vector<int32_t> buff_exps);
    /// Applies a raid push: season, points, members and buff experience.
    void RaidUpdate(const Network::GuildRaidInfo& raidinfo);

    /// The stage models in level order.
    std::vector<std::shared_ptr<Data_Stage_GuildRaid>> Stages() const;
    std::shared_ptr<Data_Stage_GuildRaid> GetStage(int32_t level) const;
    /// The clear condition count of the stage of that 1-based level; 0, with an error
    /// line, for a level the season does not have.
    int32_t StageClearPoint(int32_t index) const;

    std::vector<std::shared_ptr<const Table_Guild_raid_reward>> PersonalRewardList() const;
    std::vector<std::shared_ptr<const Table_Guild_raid_guild_reward>> GuildRewardList() const;
    /// The highest target points of the season's personal and guild rewards; 0 without rows.
    int32_t GetMaxPointFromTable() const;
    int32_t GetGuildMaxPointFromTable() const;

    /// The level of the buff at 0-based position `index` (buff id `index` + 1) from its
    /// experience: the number of the season's level rows whose running cost total it reaches.
    int32_t GetBuffLevelToExp(int32_t index) const;
    /// The season's row of the buff at its current level; null at level 0.
    std::shared_ptr<const Table_Guild_buff_info> GetBuffTable(int32_t index) const;
    /// The experience the level after `level` of buff `id` costs in the season (the top
    /// level's cost from level 5 on); 0 without a row.
    int32_t BuffNextLevel_Meteor(int32_t id, int32_t level) const;
    /// The season's row of the buff at 0-based position `index` for `level`; null without one.
    std::shared_ptr<const Table_Guild_buff_info> GetBuffRow(int32_t index, int32_t level) const;
    /// The buff's icon at a level; empty at level 0 and without a row.
    std::string GetImageTobuff(int32_t index, int32_t level) const;

    bool IsRaidMember(std::string_view userID) const;
    /// The member's point text; empty for a non-member.
    std::string GetPointToUserID(std::string_view userID) const;
    /// The member's free plays; 0 for a non-member.
    int32_t GetFreeCountToID(std::string_view userID) const;
    /// The member's plays of the limited stage; 0 for a non-member.
    int32_t GetLimitTimeToID(std::string_view userID) const;
    /// The personal point rewards claimed; null for a non-member.
    const std::vector<int32_t>* Get_Reward_IDList(std::string_view userID) const;
    /// The guild point rewards claimed; null for a non-member.
    const std::vector<int32_t>* Get_GuildReward_IDList(std::string_view userID) const;

    /// The raid stage rows of the season, in table order: level n is the n-th row.
    std::vector<std::shared_ptr<const Table_Guild_raid_info>> RaidInfo;
    std::shared_ptr<const Table_Guild_raid_season_info> SeasonInfo;
    int32_t GuildRaid_Season = 0;
    int32_t GuildRaid_Point = 0;
    std::vector<Network::GuildRaidUser> GuildRaid_members;
    /// Entry i is the experience of buff id i + 1.
    std::vector<int32_t> GuildRaid_buff_exps;

private:
    void SortMembers();
    void ApplySeason();
    const Network::GuildRaidUser* FindMember(std::string_view userID) const;
    std::vector<std::shared_ptr<const Table_Guild_buff_info>> SeasonBuffRows(int32_t buffID) const;

    std::map<int32_t, std::shared_ptr<Data_Stage_GuildRaid>> _stageDatas;
    // The season RaidInfo, SeasonInfo and the stage models were made for.
    int32_t _appliedSeason = 0;
    bool _seasonApplied = false;
};
