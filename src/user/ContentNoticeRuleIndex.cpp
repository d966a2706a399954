/*
 * Reads the static data tables once and keeps, in memory, the parts the notice rules need, so that
 * a rule check does not walk the tables again. The constructor does all the work: some tables are
 * kept whole as shared rows, others are cut down to a few columns, grouped by type or keyed by id.
 * The result is a snapshot tied to one table generation, and IsCurrent tells the holder whether
 * that generation still stands.
 */
#include "user/ContentNoticeRuleIndex.h"

#include <fmt/format.h>

#include "core/EnumName.h"
#include "game/GameUtil.h"
#include "engine/Log.h"
#include "model/ModelMath.h"
#include "tables/Table_Account_reward.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Background_music_info.h"
#include "tables/Table_Daily_mission.h"
#include "tables/Table_Event_info.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Goal_event_reward.h"
#include "tables/Table_Guild_mission.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Package_account_reward.h"
#include "tables/Table_Pvp_TtT_reward_daily.h"
#include "tables/Table_Pvp_TtT_reward_week.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_select.h"
#include "tables/Table_Shop_select_mileage.h"
#include "tables/Table_Story.h"
#include "tables/Table_Transcendence.h"
#include "tables/Table_Weekly_mission.h"
#include "tables/Table_World.h"

namespace
{

template <class T> auto Rows()
{
    return Table_Manager::Instance().GetDataList<T>();
}

// The vector shares ownership of the rows, so they stay alive as long as the index holds them.
template <class T> std::vector<std::shared_ptr<const T>> AllRows()
{
    return Rows<T>().ToVector();
}

// A date column of the event table; an unreadable text is a table error.
std::optional<std::chrono::system_clock::time_point> ReadDate(const Table_Event_info& row, const std::string& text,
                                                              const char* column)
{
    // On failure the empty result is passed on after logging, and the constructor then drops that
    // event row. Callers test for empty text first, so a blank column is not logged as an error.
    auto date = GameUtil::ParseWallClock(text);
    if (!date)
        engine::Log::Error(fmt::format("ContentNoticeController: Event_info {} has an unreadable {} \"{}\"", row.id,
                                       column, text));
    return date;
}

Type_ContentWarningNotice ReadWarning(const std::string& text)
{
    // The column may hold an enumerator name or a number. The name is tried first, a number is
    // cast as it stands, and text that is neither gives None.
    if (auto value = EnumFromString<Type_ContentWarningNotice>(text))
        return *value;
    if (auto number = ModelMath::ParseInt(text))
        return static_cast<Type_ContentWarningNotice>(*number);
    return Type_ContentWarningNotice::None;
}

} // namespace

// The generation is taken before any row is read, so a generation change during the build leaves
// the index marked as outdated.
ContentNoticeRuleIndex::ContentNoticeRuleIndex() : _generation(Table_Manager::Instance().Generation())
{

    for (const auto& row : Rows<Table_Event_info>())
    {
        // An event without a prefab or an end date gets no entry.
        if (row->event_prefab.empty() || row->event_enddate.empty())
            continue;
        Event event;
        // A blank start date is allowed and leaves the start unset, whereas an unreadable one
        // drops the row.
        if (!row->event_startdate.empty())
        {
            event.start = ReadDate(*row, row->event_startdate, "event_startdate");
            if (!event.start)
                continue;
        }
        auto end = ReadDate(*row, row->event_enddate, "event_enddate");
        if (!end)
            continue;
        event.end = *end;
        // An unknown notice name becomes None and the event is still kept.
        if (!row->event_notice.empty())
            event.notice = GameUtil::StringToEnum<Type_ContentNotice>(row->event_notice).value_or(Type_ContentNotice::None);
        if (!row->event_warning.empty())
            event.warning = ReadWarning(row->event_warning);
        events.push_back(event);
    }

    for (const auto& row : Rows<Table_Account_reward>())
        accountRewardLevels.push_back(row->account_level);
    for (const auto& row : Rows<Table_Package_account_reward>())
        packageRewardLevels.push_back(row->account_level);
    for (const auto& row : Rows<Table_Achievement>())
        achievements[row->achievement_type].push_back({row->achievement_count, row->id});
    missions = AllRows<Table_Mission>();
    for (const auto& row : Rows<Table_World>())
        worldIds.push_back(row->id);
    pvp3vs3Week = AllRows<Table_Pvp_TtT_reward_week>();
    pvp3vs3Daily = AllRows<Table_Pvp_TtT_reward_daily>();
    dailyMissions = AllRows<Table_Daily_mission>();
    weeklyMissions = AllRows<Table_Weekly_mission>();
    for (const auto& row : Rows<Table_Background_music_info>())
        musicIndexes.push_back(row->index);

    for (const auto& row : Rows<Table_Story>())
    {
        Story story{row->story_type, row->story_condition, row->image, {}};
        const auto numbers = ModelMath::Split(row->story_low_num, '#');
        const auto conditions = ModelMath::Split(row->low_condition, '#');
        if (numbers.size() > conditions.size())
            engine::Log::Error(fmt::format("ContentNoticeController: Story {} has {} story numbers for {} conditions; "
                                           "only the first {} are paired",
                                           row->id, numbers.size(), conditions.size(), conditions.size()));
        // Numbers and conditions are paired by position. With numbers "10#11#12" and conditions
        // "5#6" the pairs are (5, 10) and (6, 11), and 12 is left out. Surplus conditions are
        // ignored without a log entry.
        for (size_t i = 0; i < numbers.size() && i < conditions.size(); ++i)
        {
            const auto number = ModelMath::ParseInt(numbers[i]);
            const auto condition = ModelMath::ParseInt(conditions[i]);
            // The condition goes first in the pair. If either text is not a number only this pair
            // is skipped, and later ones keep their positions.
            if (number && condition)
                story.pairs.emplace_back(*condition, *number);
        }
        stories.push_back(std::move(story));
    }

    for (const auto& row : Rows<Table_Guild_mission>())
    {
        guildMissionTotalExp += row->exp;
        guildMissionExp.emplace(row->id, row->exp);
        guildMissions.push_back({row->id, row->achievement_type, row->achievement_count});
    }

    const auto maze = Rows<Table_Maze_season_reward>();
    // Starts at 1 because the first row is left out: four rows give three rewards, and a table
    // with one row or none gives an empty list.
    for (size_t i = 1; i < maze.size(); ++i)
        mazeRewards.push_back(maze[i]);

    for (const auto& row : Rows<Table_Shop_select>())
        shopSelectPoint.emplace(row->id, row->goods_point);
    shopSelectMileage = AllRows<Table_Shop_select_mileage>();
    // Keeps rows of money type 1 with price 0, unless their sell count is 0.
    for (const auto& row : Rows<Table_Shop>())
        if (row->money_type == 1 && row->price == 0 && row->sell_count != 0)
            freeShopRows.push_back(row);

    // Keyed by grade and advancement id together, so a lookup needs both values in that order.
    for (const auto& row : Rows<Table_Advancement_cost>())
        advancementCost.emplace(std::make_pair(row->grade_id, row->advancement_id), row);
    for (const auto& row : Rows<Table_Transcendence>())
        transcendence.emplace(std::make_pair(row->grade_base, row->grade_target), row);
    goalEvents = AllRows<Table_Goal_event>();
    for (const auto& row : Rows<Table_Goal_event_reward>())
        goalRewardPoints.push_back(row->point);
}

ContentNoticeRuleIndex::~ContentNoticeRuleIndex() = default;

bool ContentNoticeRuleIndex::IsCurrent() const
{
    // Any difference counts as outdated. Nothing here refreshes the lists, so an outdated index
    // has to be replaced by a newly constructed one.
    return _generation == Table_Manager::Instance().Generation();
}
