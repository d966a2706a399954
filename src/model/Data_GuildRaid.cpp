/*
 * Keeps one guild raid season: its points, ranked members, buff experience, table rows and stage
 * models. Set and RaidUpdate take over the server's values, sort the members and let ApplySeason
 * derive rows and stages from the season number. Reward and buff queries filter the tables by that
 * number on each call. Stage numbers start at 1, while buff methods take an index from 0, except
 * BuffNextLevel_Meteor, which takes the buff id from 1.
 */
#include "model/Data_GuildRaid.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/ModelMath.h"
#include "tables/Table_Guild_buff_info.h"
#include "tables/Table_Guild_raid_guild_reward.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Guild_raid_reward.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_Manager.h"

namespace
{

// A member's number sent as text; a text that is no number counts as 0, with one line.
int32_t MemberNumber(const Network::GuildRaidUser& member, const std::string& text, const char* field)
{
    if (const auto value = ModelMath::ParseInt(text))
        return *value;
    // An empty text also counts as 0 but leaves no error line.
    if (!text.empty())
        engine::Log::Error(fmt::format("Data_GuildRaid: {} \"{}\" of member {} is no number", field, text, member._id));
    return 0;
}

} // namespace

Data_GuildRaid::Data_GuildRaid() = default;
Data_GuildRaid::~Data_GuildRaid() = default;

void Data_GuildRaid::Set(int32_t season, int32_t point, std::vector<Network::GuildRaidUser> members,
                         std::vector<int32_t> buff_exps)
{
    GuildRaid_Season = season;
    GuildRaid_Point = point;
    GuildRaid_members = std::move(members);
    GuildRaid_buff_exps = std::move(buff_exps);
    // Runs even when the season is unchanged, so RaidInfo and SeasonInfo are read from the tables
    // again; stage models already made for this season are kept.
    ApplySeason();
    SortMembers();
}

void Data_GuildRaid::RaidUpdate(const Network::GuildRaidInfo& raidinfo)
{
    GuildRaid_Season = raidinfo.guild_raid_season;
    GuildRaid_Point = raidinfo.guild_raid_point;
    GuildRaid_members = raidinfo.guild_raid_members;
    GuildRaid_buff_exps = raidinfo.guild_raid_buff_exps;
    SortMembers();
    // GuildRaid_Season already holds the new number, so _appliedSeason is the only record of which
    // season the rows and stages belong to. An update within the same season skips the table
    // scans.
    if (!_seasonApplied || _appliedSeason != GuildRaid_Season)
        ApplySeason();
}

// The season's rows, and its stage models whenever they are missing or were made for
// another season (the stage map would otherwise keep the first season's stages all run).
void Data_GuildRaid::ApplySeason()
{
    RaidInfo.clear();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Guild_raid_info>())
        if (row->id == GuildRaid_Season)
            RaidInfo.push_back(row);
    // Reset first, so a season without a row ends up with null instead of the previous season's
    // row.
    SeasonInfo = nullptr;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Guild_raid_season_info>())
    {
        if (row->id == GuildRaid_Season)
        {
            SeasonInfo = row;
            break;
        }
    }

    // Must be tested before _appliedSeason is updated below, or a change of season would go
    // unnoticed. Keeping the models within a season means that pointers from GetStage still refer
    // to the current stages.
    if (_stageDatas.empty() || !_seasonApplied || _appliedSeason != GuildRaid_Season)
    {
        _stageDatas.clear();
        int32_t level = 0;
        // Levels come from the row order, not from a column: the first row of the season is stage
        // 1. StageClearPoint relies on the same order when it reads RaidInfo at index − 1.
        for (const auto& row : RaidInfo)
        {
            ++level;
            _stageDatas.emplace(level, std::make_shared<Data_Stage_GuildRaid>(level, row, std::string()));
        }
    }
    _appliedSeason = GuildRaid_Season;
    _seasonApplied = true;
}

void Data_GuildRaid::SortMembers()
{
    std::vector<std::pair<int32_t, Network::GuildRaidUser>> ranked;
    ranked.reserve(GuildRaid_members.size());
    for (auto& member : GuildRaid_members)
    {
        // The points must be read before the member is moved on the next statement. Parsing once
        // per member also limits a bad text to one error line, where parsing inside the comparison
        // could repeat it.
        const int32_t points = MemberNumber(member, member.point, "point");
        ranked.emplace_back(points, std::move(member));
    }
    // Compares numbers, since as texts "90" would rank above "100". Being stable, it leaves equal
    // points in the order received: 50, 80, 50 becomes 80 and then the two 50s as they came.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // The old entries have been moved from, so the list is emptied and refilled in ranked order.
    GuildRaid_members.clear();
    for (auto& [points, member] : ranked)
        GuildRaid_members.push_back(std::move(member));
}

std::vector<std::shared_ptr<Data_Stage_GuildRaid>> Data_GuildRaid::Stages() const
{
    std::vector<std::shared_ptr<Data_Stage_GuildRaid>> stages;
    for (const auto& [level, stage] : _stageDatas)
        stages.push_back(stage);
    return stages;
}

std::shared_ptr<Data_Stage_GuildRaid> Data_GuildRaid::GetStage(int32_t level) const
{
    const auto it = _stageDatas.find(level);
    return it == _stageDatas.end() ? nullptr : it->second;
}

int32_t Data_GuildRaid::StageClearPoint(int32_t index) const
{
    if (index < 1 || static_cast<size_t>(index) > RaidInfo.size())
    {
        engine::Log::Error(fmt::format("Data_GuildRaid.StageClearPoint: season {} has {} stages, not {}",
                                       GuildRaid_Season, RaidInfo.size(), index));
        return 0;
    }
    // The index counts from 1, so stage 1 reads the first row; the check above has already refused
    // 0.
    return RaidInfo[static_cast<size_t>(index) - 1]->condition_count;
}

std::vector<std::shared_ptr<const Table_Guild_raid_reward>> Data_GuildRaid::PersonalRewardList() const
{
    std::vector<std::shared_ptr<const Table_Guild_raid_reward>> rows;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Guild_raid_reward>())
        if (row->season_id == GuildRaid_Season)
            rows.push_back(row);
    return rows;
}

std::vector<std::shared_ptr<const Table_Guild_raid_guild_reward>> Data_GuildRaid::GuildRewardList() const
{
    std::vector<std::shared_ptr<const Table_Guild_raid_guild_reward>> rows;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Guild_raid_guild_reward>())
        if (row->season_id == GuildRaid_Season)
            rows.push_back(row);
    return rows;
}

int32_t Data_GuildRaid::GetMaxPointFromTable() const
{
    // Starting from 0 makes 0 the answer for a season without reward rows.
    int32_t highest = 0;
    for (const auto& row : PersonalRewardList())
        highest = std::max(highest, row->target_pt);
    return highest;
}

int32_t Data_GuildRaid::GetGuildMaxPointFromTable() const
{
    int32_t highest = 0;
    for (const auto& row : GuildRewardList())
        highest = std::max(highest, row->target_pt);
    return highest;
}

std::vector<std::shared_ptr<const Table_Guild_buff_info>> Data_GuildRaid::SeasonBuffRows(int32_t buffID) const
{
    std::vector<std::shared_ptr<const Table_Guild_buff_info>> rows;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Guild_buff_info>())
        if (row->season_id == GuildRaid_Season && row->buff_id == buffID)
            rows.push_back(row);
    return rows;
}

int32_t Data_GuildRaid::GetBuffLevelToExp(int32_t index) const
{
    // The server's list may hold fewer buffs than the table: a missing entry is no experience.
    int64_t exp = 0;
    if (index >= 0 && static_cast<size_t>(index) < GuildRaid_buff_exps.size())
        exp = GuildRaid_buff_exps[static_cast<size_t>(index)];
    int64_t total = 0;
    int32_t level = 0;
    // The table numbers buffs from 1, hence index + 1. Each row holds the cost of one level, and a
    // level is reached once the running sum no longer exceeds the experience: with costs 10, 20
    // and 30, an experience of 30 passes the sums 10 and 30, stops at 60 and gives level 2. The
    // rows must therefore stand in level order.
    for (const auto& row : SeasonBuffRows(index + 1))
    {
        total += row->buff_meteor;
        if (total > exp)
            return level;
        ++level;
    }
    return level;
}

std::shared_ptr<const Table_Guild_buff_info> Data_GuildRaid::GetBuffTable(int32_t index) const
{
    // The level is a count of paid rows, matched here against buff_lv. Before the first level is
    // paid it is 0, which gives null unless the table has a row for level 0.
    const int32_t level = GetBuffLevelToExp(index);
    for (const auto& row : SeasonBuffRows(index + 1))
        if (row->buff_lv == level)
            return row;
    return nullptr;
}

int32_t Data_GuildRaid::BuffNextLevel_Meteor(int32_t id, int32_t level) const
{
    // The season's own rows: with several seasons in the table, another season's costs would
    // disagree with the level counted from this season's rows.
    const int32_t wanted = level >= BuffMaxLevel ? BuffMaxLevel : level + 1;
    // GetBuffRow adds 1 again, so passing id − 1 selects buff id itself. At the top level the cost
    // of that level is returned rather than 0; 0 comes back when the row is missing or costs
    // nothing.
    const auto row = GetBuffRow(id - 1, wanted);
    return row ? row->buff_meteor : 0;
}

std::shared_ptr<const Table_Guild_buff_info> Data_GuildRaid::GetBuffRow(int32_t index, int32_t level) const
{
    for (const auto& row : SeasonBuffRows(index + 1))
        if (row->buff_lv == level)
            return row;
    return nullptr;
}

std::string Data_GuildRaid::GetImageTobuff(int32_t index, int32_t level) const
{
    // Level 0 means the buff is not yet gained, so it has no image even if the table has a row for
    // it.
    if (level == 0)
        return {};
    for (const auto& row : SeasonBuffRows(index + 1))
        if (row->buff_lv == level)
            return row->buff_resource;
    return {};
}

// The pointer leads into GuildRaid_members and must not be kept across Set or RaidUpdate, which
// replace and reorder that list.
const Network::GuildRaidUser* Data_GuildRaid::FindMember(std::string_view userID) const
{
    for (const auto& member : GuildRaid_members)
        if (member._id == userID)
            return &member;
    return nullptr;
}

bool Data_GuildRaid::IsRaidMember(std::string_view userID) const
{
    return FindMember(userID) != nullptr;
}

std::string Data_GuildRaid::GetPointToUserID(std::string_view userID) const
{
    const auto* member = FindMember(userID);
    // Returned as the server's text, unparsed. An empty result may mean either an unknown user or
    // a member without points; IsRaidMember tells them apart.
    return member ? member->point : std::string();
}

int32_t Data_GuildRaid::GetFreeCountToID(std::string_view userID) const
{
    const auto* member = FindMember(userID);
    // 0 stands for an unknown user as well as for an empty or unreadable count.
    return member ? MemberNumber(*member, member->play_count, "play_count") : 0;
}

int32_t Data_GuildRaid::GetLimitTimeToID(std::string_view userID) const
{
    const auto* member = FindMember(userID);
    return member ? MemberNumber(*member, member->limited_stage_play_count, "limited_stage_play_count") : 0;
}

const std::vector<int32_t>* Data_GuildRaid::Get_Reward_IDList(std::string_view userID) const
{
    const auto* member = FindMember(userID);
    // Null means that the user is not in the raid, while a member without claimed rewards gives an
    // empty list. The list belongs to the member entry, so it lasts no longer than a pointer from
    // FindMember.
    return member ? &member->point_reward_ids : nullptr;
}

const std::vector<int32_t>* Data_GuildRaid::Get_GuildReward_IDList(std::string_view userID) const
{
    const auto* member = FindMember(userID);
    return member ? &member->guild_point_reward_ids : nullptr;
}
