/*
 * Builds the entries of the daily and weekly mission lists and decides whether a claim-all button
 * has anything to claim, with one set of code for both periods. What differs sits in the two
 * PeriodMissionTab constants: function pointers that copy the table's rows into a common shape,
 * pick the claimed ids and the counter, and make the packets. BuildEntries and AnyClaimable take
 * such a tab, read its rows afresh on a call and ask IsClaimed before they look at progress.
 */
#include "missions/UIAchievementPeriodMission_List.h"

#include <algorithm>

#include "model/Data_User.h"
#include "net/AchievementInfo.h"
#include "net/Packet_UserDailyMission.h"
#include "net/Packet_UserDailyMissions.h"
#include "net/Packet_UserWeeklyMission.h"
#include "net/Packet_UserWeeklyMissions.h"
#include "net/UserActivityInfo.h"
#include "tables/Table_Daily_mission.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Weekly_mission.h"

namespace
{

using PeriodEntry = UIAchievement_ListItem::Info;

template <class T> std::vector<PeriodMissionRow> RowsOf()
{
    // The values below go in by position and must follow the member order of PeriodMissionRow;
    // neighbours of one type, such as reward_type and reward_id, could be swapped without a
    // compile error.
    std::vector<PeriodMissionRow> rows;
    for (const auto& row : Table_Manager::Instance().GetDataList<T>())
        rows.push_back({row->id, row->achievement_type, row->achievement_count, row->reward_type, row->reward_id,
                        row->reward_count, row->mission_title, row->mission_explain, row->veltra_path_reward_pt});
    return rows;
}

template <class P> std::shared_ptr<Network::Packet_Base> One(int32_t id)
{
    return std::make_shared<P>(id);
}

template <class P> std::shared_ptr<Network::Packet_Base> All()
{
    return std::make_shared<P>();
}

const std::vector<int32_t>& NoIds()
{
    // Static, because callers get a reference that has to outlive this call.
    static const std::vector<int32_t> none;
    return none;
}

} // namespace

// Filled by position in the member order of PeriodMissionTab. The lambdas capture nothing, which
// lets them turn into plain function pointers. None of the functions is called here, so static
// initialisation does not read the tables.
const PeriodMissionTab PeriodMissionTab::Daily{
    UIAchievementTap::Tap3_DailyMission,
    PeriodEntry::TypeCheck::DailyMission,
    Network::PacketID::UserDailyMission,
    Network::PacketID::UserDailyMissions,
    &RowsOf<Table_Daily_mission>,
    [](const Network::UserActivityInfo& activity) -> const std::vector<int32_t>& { return activity.daily_complete_missions; },
    [](const Network::AchievementInfo& record) { return record.daily; },
    &One<Network::Packet_UserDailyMission>,
    &All<Network::Packet_UserDailyMissions>,
};

const PeriodMissionTab PeriodMissionTab::Weekly{
    UIAchievementTap::Tap4_WeeklyMission,
    PeriodEntry::TypeCheck::WeeklyMission,
    Network::PacketID::UserWeeklyMission,
    Network::PacketID::UserWeeklyMissions,
    &RowsOf<Table_Weekly_mission>,
    [](const Network::UserActivityInfo& activity) -> const std::vector<int32_t>& {
        return activity.weekly_complete_missions;
    },
    [](const Network::AchievementInfo& record) { return record.weekly; },
    &One<Network::Packet_UserWeeklyMission>,
    &All<Network::Packet_UserWeeklyMissions>,
};

bool PeriodMissionTab::IsClaimed(const Data_User& user, int32_t id) const
{
    // Without activity info nothing counts as claimed. Both branches yield a const reference, so
    // the ids are not copied.
    const auto& ids = user.ActivityInfo() ? Claimed(*user.ActivityInfo()) : NoIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

UIListBase::DataList UIAchievementPeriodMission_List::BuildEntries(const PeriodMissionTab& tab,
                                                                   const std::shared_ptr<Data_User>& user)
{
    std::vector<std::shared_ptr<PeriodEntry>> entries;
    for (const PeriodMissionRow& row : tab.Rows())
    {
        auto info = std::make_shared<PeriodEntry>();
        info->CheckType = tab.CheckType;
        info->ID = row.id;
        info->Type = row.achievement_type;
        info->Name = MissionText(row.mission_title);
        info->Explanation = MissionText(row.mission_explain);
        info->RewardCurrencyID = row.reward_type;
        info->RewardID = row.reward_id;
        info->RewardCount = row.reward_count;
        info->UserData = user;
        info->MaxGage = row.achievement_count;
        // Without a user neither branch runs: the row is still listed, with no progress written.
        if (user && tab.IsClaimed(*user, row.id))
        {
            info->CurGage = row.achievement_count;
            info->Finish = true;
        }
        else if (user)
        {
            const int32_t done = tab.Counter(*user->GetAchievementInfo(row.achievement_type));
            // With a target of 10, a counter of 12 shows 10 of 10 and sets Complete; a counter of
            // 7 shows 7 of 10.
            info->CurGage = std::min(done, row.achievement_count);
            info->Complete = done >= row.achievement_count;
        }
        entries.push_back(std::move(info));
    }
    // Stable, so rows of equal state and kind keep their table order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a->Finish != b->Finish)
            return !a->Finish;
        if (a->Complete != b->Complete)
            return a->Complete;
        return a->Type < b->Type;
    });
    return DataList(entries.begin(), entries.end());
}

bool UIAchievementPeriodMission_GetAll::AnyClaimable(const PeriodMissionTab& tab, const Data_User& user)
{
    const auto& records = user.AchievementInfos();
    for (const PeriodMissionRow& row : tab.Rows())
    {
        // Skipped before the counter is looked at; otherwise a claimed mission whose counter is
        // still at the target would keep the button enabled.
        if (tab.IsClaimed(user, row.id))
            continue;
        const bool reached = std::any_of(records.begin(), records.end(), [&](const auto& record) {
            return record && record->achievement_type == row.achievement_type &&
                   tab.Counter(*record) >= row.achievement_count;
        });
        if (reached)
            return true;
    }
    return false;
}
