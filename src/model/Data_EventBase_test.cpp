/*
 * Checks when the goal event's tab is listed and how notice names turn into enum values. The
 * fixture loads small goal tables, and each case fills a fresh event through its setters, so no
 * state passes from one case to the next.
 */
#include "model/Data_EventBase.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/testing/ModelTables.h"
#include "net/UserAttendanceInfo.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Goal_event_reward.h"

namespace
{

std::shared_ptr<Network::GoalUserInfo> Goal(std::vector<int32_t> goals, std::vector<int32_t> points)
{
    auto goal = std::make_shared<Network::GoalUserInfo>();
    goal->goal_ids = std::move(goals);
    goal->goal_point_ids = std::move(points);
    return goal;
}

class DataEventBaseTest : public engine::testing::EngineTest
{
protected:
    DataEventBaseTest()
    {
        // Two goals and two point rewards exist, so goals {1, 2} with points {10, 20} is the
        // smallest claim that hides the tab.
        tables.Set<Table_Goal_event>("id,point\n"
                                     "1,10\n"
                                     "2,10\n");
        tables.Set<Table_Goal_event_reward>("point\n"
                                            "10\n"
                                            "20\n");
        tables.Load();
    }

    model_testing::FixtureTables tables;
};

TEST_F(DataEventBaseTest, TheGoalEventIsListedWhileSomethingIsLeftToClaim)
{
    // Each claim list is tested with one entry short, since either gap alone must keep the tab.
    // The case with goal 3 and point 30 claims ids that have no row, which must not matter.
    const struct
    {
        int32_t id;
        engine::Payload data;
        bool active;
    } cases[] = {
        {100, {}, true},                       // other events are always listed
        {102, {}, false},                      // the goal event without data
        {102, Goal({1, 2}, {10, 20}), false},  // everything claimed
        {102, Goal({1, 2}, {10}), true},       // one point reward left
        {102, Goal({2}, {10, 20}), true},      // one goal left
        {102, Goal({1, 2, 3}, {10, 20, 30}), false},
        {102, engine::Payload(std::make_shared<Network::UserAttendanceInfo>()), false}, // not a goal record
    };
    for (const auto& c : cases)
    {
        Data_EventBase event;
        event.SetEventID(c.id);
        event.SetEventData(c.data);
        EXPECT_EQ(event.IsActive(), c.active);
    }
}

TEST_F(DataEventBaseTest, WithoutGoalRowsTheGoalEventIsNotListed)
{
    // Header-only tables take the place of the fixture's rows, and the second Load puts them into
    // effect.
    tables.Set<Table_Goal_event>("id\n").Set<Table_Goal_event_reward>("point\n");
    tables.Load();
    Data_EventBase event;
    event.SetEventID(102);
    // With even one row left, these empty claim lists would make the tab active, so a false result
    // shows that the check is driven by the table rows.
    event.SetEventData(Goal({}, {}));
    EXPECT_FALSE(event.IsActive());
}

TEST_F(DataEventBaseTest, NoticeKindsByName)
{
    // The two enums are searched separately: the same text may match both, as the Halloween name
    // does, or just one, as MAZE_PLAY does for the warning kinds.
    const struct
    {
        const char* name;
        Type_ContentNotice notice;
        Type_ContentWarningNotice warning;
    } cases[] = {
        {"", Type_ContentNotice::None, Type_ContentWarningNotice::None},
        {"Event_Roulete", Type_ContentNotice::None, Type_ContentWarningNotice::None},
        {"event_halloween_trade", Type_ContentNotice::Event_Halloween_Trade,
         Type_ContentWarningNotice::Event_Halloween_Trade},
        {"PvPWeekyReward", Type_ContentNotice::PvPWeekyReward, Type_ContentWarningNotice::None},
        {"MAZE_PLAY", Type_ContentNotice::None, Type_ContentWarningNotice::Maze_Play},
    };
    for (const auto& c : cases)
    {
        Data_EventBase event;
        // Both kinds start at something other than None, so the None cases prove that an unmatched
        // name resets the field.
        event.SetContentType(Type_ContentNotice::Mail);
        event.SetContentWarningType(Type_ContentWarningNotice::Notice);
        event.SetContentType(std::string_view(c.name));
        event.SetContentWarningType(std::string_view(c.name));
        EXPECT_EQ(event.Notice, c.notice) << c.name;
        EXPECT_EQ(event.NoticeWarning, c.warning) << c.name;
    }
}

} // namespace
