/*
 * Resolves an event tab's notice kinds and shown name, and decides whether the tab is listed. The
 * listing check compares the claimed ids in the tab's payload with the goal tables on each call,
 * so a new payload counts from the next call on.
 */
#include "model/Data_EventBase.h"

#include <algorithm>

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "net/UserAttendanceInfo.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Goal_event_reward.h"
#include "tables/Table_Manager.h"

void Data_EventBase::SetContentType(std::string_view typeName)
{
    // A name without a match overwrites the earlier kind with None instead of keeping it.
    Notice = GameUtil::StringToEnum<Type_ContentNotice>(typeName).value_or(Type_ContentNotice::None);
}

void Data_EventBase::SetContentWarningType(std::string_view typeName)
{
    NoticeWarning =
        GameUtil::StringToEnum<Type_ContentWarningNotice>(typeName).value_or(Type_ContentWarningNotice::None);
}

std::string Data_EventBase::DisplayName() const
{
    return NameKey.empty() ? Name : TextManager::Instance().GetText(NameKey);
}

bool Data_EventBase::IsActive() const
{
    if (ID != GoalEventID)
        return true;
    // A payload holding another record type gives null here just like an empty one, so both hide
    // the goal tab.
    const auto goal = EventData.As<Network::GoalUserInfo>();
    if (!goal)
        return false;
    const auto contains = [](const std::vector<int32_t>& ids, int32_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // One unclaimed row is enough: with rows 1 and 2 and goal_ids {2}, row 1 keeps the tab listed.
    // Claimed ids without a row have no effect.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Goal_event>())
        if (!contains(goal->goal_ids, row->id))
            return true;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Goal_event_reward>())
        if (!contains(goal->goal_point_ids, row->point))
            return true;
    return false;
}
