#pragma once
// The red-dot rules' view of the static tables, built once per table load.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Type_ContentNotice.h"

class Table_Account_reward;
class Table_Advancement_cost;
class Table_Background_music_info;
class Table_Daily_mission;
class Table_Goal_event;
class Table_Goal_event_reward;
class Table_Maze_season_reward;
class Table_Mission;
class Table_Pvp_TtT_reward_daily;
class Table_Pvp_TtT_reward_week;
class Table_Shop;
class Table_Shop_select_mileage;
class Table_Transcendence;
class Table_Weekly_mission;
class Table_World;

/// What the rules need of the tables, arranged so that a pass looks rows up by key instead
/// of scanning a table for an id. Every member keeps table order where a rule walks it. The
/// index remembers the table manager's load it was built from, so a reload is noticed on the
/// next pass (`IsCurrent`).
///
/// Table errors are reported here, once per load, not on every pass: an event date that
/// cannot be read and a kind name that names no kind (the row contributes nothing), and a
/// story row with more story numbers than conditions (paired up to the shorter list).
class ContentNoticeRuleIndex
{
public:
    /// An event row with a panel and an end date; rows without either never run.
    struct Event
    {
        std::optional<std::chrono::system_clock::time_point> start; // none: started
        std::chrono::system_clock::time_point end;
        Type_ContentNotice notice = Type_ContentNotice::None;
        Type_ContentWarningNotice warning = Type_ContentWarningNotice::None;
    };
    /// One story row's pairs of (condition, story number), in list order.
    struct Story
    {
        int32_t story_type = 0;
        int32_t story_condition = 0;
        std::string image;
        std::vector<std::pair<int32_t, int32_t>> pairs;
    };
    /// An achievement-type row: its target and id.
    struct Target
    {
        int32_t count = 0;
        int32_t id = 0;
    };

    /// Builds from the tables the manager holds now.
    ContentNoticeRuleIndex();
    ~ContentNoticeRuleIndex();

    /// Whether every table the index was built from is still the manager's.
    bool IsCurrent() const;

    std::vector<Event> events;
    std::vector<int32_t> accountRewardLevels;        // Account_reward `account_level`, table order
    std::vector<int32_t> packageRewardLevels;        // Package_account_reward `account_level`
    std::map<int32_t, std::vector<Target>> achievements; // by `achievement_type`
    std::vector<std::shared_ptr<const Table_Mission>> missions;
    std::vector<int32_t> worldIds;
    std::vector<std::shared_ptr<const Table_Pvp_TtT_reward_week>> pvp3vs3Week;
    std::vector<std::shared_ptr<const Table_Pvp_TtT_reward_daily>> pvp3vs3Daily;
    std::vector<std::shared_ptr<const Table_Daily_mission>> dailyMissions;
    std::vector<std::shared_ptr<const Table_Weekly_mission>> weeklyMissions;
    std::vector<int32_t> musicIndexes;
    std::vector<Story> stories;
    /// Guild missions: every row's `exp` summed, each id's `exp`, and the rows in order.
    int64_t guildMissionTotalExp = 0;
    std::map<int32_t, int32_t> guildMissionExp;
    struct GuildMission
    {
        int32_t id = 0;
        int32_t achievement_type = 0;
        int32_t achievement_count = 0;
    };
    std::vector<GuildMission> guildMissions;
    /// `Maze_season_reward` without its first row, which is never tested.
    std::vector<std::shared_ptr<const Table_Maze_season_reward>> mazeRewards;
    std::map<int32_t, int32_t> shopSelectPoint; // `Shop_select` id to `goods_point`
    std::vector<std::shared_ptr<const Table_Shop_select_mileage>> shopSelectMileage;
    /// `Shop` rows of money type 1, price 0 and a purchase limit: the free goods.
    std::vector<std::shared_ptr<const Table_Shop>> freeShopRows;
    /// The first `Advancement_cost` row of each (grade_id, advancement_id).
    std::map<std::pair<int32_t, int32_t>, std::shared_ptr<const Table_Advancement_cost>> advancementCost;
    /// The first `Transcendence` row of each (grade_base, grade_target).
    std::map<std::pair<int32_t, int32_t>, std::shared_ptr<const Table_Transcendence>> transcendence;
    std::vector<std::shared_ptr<const Table_Goal_event>> goalEvents;
    std::vector<int32_t> goalRewardPoints; // `Goal_event_reward` `point`, table order

private:
    uint64_t _generation = 0;
};
