// The event mission panel and the goal event panel over fixture tables, driven through the
// tracker and the bus as the event window drives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Msg_Popup_Reward.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "events/AchievementTermsController.h"
#include "events/EventFixture.h"
#include "events/UIEventPanel_Goal.h"
#include "events/UIEventPanel_PumpkinMission.h"
#include "model/Data_EventBase.h"
#include "net/AchievementInfo.h"
#include "net/Packet_EventGoal.h"
#include "net/Packet_EventMission.h"
#include "net/Packet_EventMissions.h"
#include "net/Packet_GoalPoint.h"
#include "net/UserAttendanceInfo.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Goal_event_reward.h"
#include "ui/UIProgressBarBase.h"

namespace
{

using M = MessageID;
using Item = UIEventPanel_PumpkinMission_List_Item;
using GoalItem = UIEventPanel_Goal_List_ItemMission;

// An unset or emptied reference reads as hidden, so a check that something is not shown also
// passes when the template has no such widget.
bool Shows(const engine::Ref<engine::GameObject>& o)
{
    return o && o->ActiveSelf();
}

// Returns -1 when the gauge or its bar is missing; no expected fill is negative, so a missing
// widget fails the comparison instead of passing for an empty bar.
float Fill(const engine::Ref<UIProgressBarBase>& bar)
{
    return bar && bar->Bar ? bar->Bar->Size() : -1.0f;
}

// Collects the rows in use from the list's pool, in list order. A pooled object counts when it is
// a T and its index is not negative; the pool's own order need not follow the positions, hence the
// sort, after which items[0] is the first row.
template <class T> std::vector<T*> Items(UIListBase& list)
{
    std::vector<T*> items;
    for (const auto& ref : list.Pool())
        if (auto* item = dynamic_cast<T*>(ref.Get()); item && item->Index() >= 0)
            items.push_back(item);
    std::sort(items.begin(), items.end(), [](T* a, T* b) { return a->Index() < b->Index(); });
    return items;
}

// A test first builds the tracker's chains with UseChains, then opens the panel with Open and
// works on it through Shown, Tap, Reply and LastPacket. The goal panel's fixture derives from it
// for Tap, Reply and LastPacket.
class MissionPanelTest : public event_testing::EventTest
{
protected:
    MissionPanelTest()
    {
        controllers->AddComponent<AchievementTermsController>();
        Send(M::Event_InfoUpdate_UserData, player, 1);
        // Recording starts after the user data message and keeps these four kinds only; a test
        // that wants to count another message has to add its id here, or the count stays 0.
        bus = Record({M::Request_Net_Packet, M::Call_Popup_ShowDialog_Reward, M::Call_Navigation_Goto,
                      M::Call_Audio_PlayFX});
    }

    /// Chains of one step each: `targets[i]` is chain i's target; chain 3's row is locked.
    void UseChains(const std::vector<int32_t>& targets, int32_t lockedId = 0)
    {
        // The columns stand in the order in which each row is put together below. UseChains({10,
        // 20}) gives as its second row 2,101,101,20,1,0,1500,title,explain,1,event_mission_locked.
        std::string rows = "id,terms_1,terms_1_param_1,achievement_count,reward_type,reward_id,reward_count,"
                           "achievenemt_title,achievement_explain,achievement_open,achievement_open_string\n";
        for (size_t i = 0; i < targets.size(); ++i)
        {
            // Ids start at 1 while chain indexes start at 0, so chain 0 is mission 1. The default
            // lockedId of 0 therefore matches no row and leaves every chain open.
            const int32_t id = static_cast<int32_t>(i) + 1;
            rows += std::to_string(id) + ",101,101," + std::to_string(targets[i]) + ",1,0,1500,title,explain," +
                    (id == lockedId ? "0" : "1") + ",event_mission_locked\n";
        }
        tables.Set<Table_Achievement_terms>(rows);
        tables.Load();
        Send(M::Call_Intro_Show, {}, 1);
    }

    /// Opens the panel as the event window does; the list's fetch is answered with `records`.
    void Open(std::vector<Network::EventMissionInfo> records)
    {
        engine::GameObject* o =
            engine::Templates::Instantiate("UI/SubUI/EventUI/UIEventPanel_PumpkinMission", canvasObject);
        panel = o->GetComponent<UIEventPanel_PumpkinMission>();
        allReceive = o->GetComponentInChildren<UIEventPanel_PumpkinMission_Button_AllReceive>();
        panel->SetUserDataPanel(player);
        panel->SetEventData(nullptr);
        RunFrames(2, 0.05);
        // The count is exact, so a test that opens a second panel clears the recorder first. A
        // failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(bus->Count(M::Request_Net_Packet), 1u) << "the list fetched the missions";
        // The records go straight into the player, ahead of a reply whose own list is empty: the
        // reply only prompts the tracker to read what the player already holds.
        player->SetEventMissionInfos(std::move(records));
        Reply(std::make_shared<Network::Packet_EventMissions>(), R"({"event_missions": []})");
    }

    void Reply(std::shared_ptr<Network::Packet_Base> packet, const std::string& json)
    {
        ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        Send(M::Response_Net_Packet, std::move(packet), 2);
    }

    static Network::EventMissionInfo Mission(int32_t id, int32_t value, bool completed = false)
    {
        Network::EventMissionInfo record;
        record.mission_id = id;
        record.value = value;
        record.completed = completed;
        return record;
    }

    /// The packet of the last request posted.
    std::shared_ptr<Network::Packet_Base> LastPacket() const
    {
        // Walks backwards and skips the sounds, dialogs and navigation that share the recorder, so
        // the newest request is found even when something was posted after it.
        const auto& messages = bus->Messages();
        for (auto it = messages.rbegin(); it != messages.rend(); ++it)
            if (it->id == M::Request_Net_Packet)
                return it->data.As<Network::Packet_Base>();
        return nullptr;
    }

    std::vector<Item*> Shown() { return Items<Item>(*panel->List); }

    /// Taps an item after the button's repeat guard has run out.
    void Tap(UIButtonBase& button)
    {
        // Eight frames of 0.05 make 0.4 seconds. Since each Tap waits this long, a tap that has no
        // effect was turned down by the item's own state and not by the guard.
        RunFrames(8, 0.05);
        button.OnClick();
        RunFrames(1, 0.05);
    }

    BusRecorder* bus = nullptr;
    UIEventPanel_PumpkinMission* panel = nullptr;
    UIEventPanel_PumpkinMission_Button_AllReceive* allReceive = nullptr;
};

// Event mission panel -------------------------------------------------------------------------

TEST_F(MissionPanelTest, TheListOrdersClaimableThenNearerThenIdleThenClaimed)
{
    // The order column lists chain indexes from the top. In the first case chain 1 has 10 of 10,
    // chain 2 has 5 of 10, chain 0 has nothing and chain 3 is claimed, hence 1, 2, 0, 3. In the
    // last, chains 1 and 2 count as done beside chain 4, and the three keep their index order.
    const struct
    {
        const char* name;
        std::vector<int32_t> targets;
        std::vector<int32_t> values; // -1: claimed
        std::vector<int32_t> order;  // by chain index
    } cases[] = {
        {"reached, under way, no progress, claimed", {10, 10, 10, 10}, {0, 10, 5, -1}, {1, 2, 0, 3}},
        {"equal rates keep their index order", {10, 20, 10}, {5, 10, 5}, {0, 1, 2}},
        // Targets of 0: the tracker shows 3 of 0 as 0 of 0, which counts as done, and the list
        // keeps one well-defined order around them.
        {"targets of 0", {10, 0, 0, 10, 10}, {5, 0, 3, 0, 10}, {1, 2, 4, 0, 3}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Through the tracker: one-step chains with the given targets and records.
        UseChains(c.targets);
        std::vector<Network::EventMissionInfo> records;
        for (size_t i = 0; i < c.values.size(); ++i)
            records.push_back(c.values[i] < 0 ? Mission(static_cast<int32_t>(i) + 1, 0, true)
                                              : Mission(static_cast<int32_t>(i) + 1, c.values[i]));
        // The previous round's fetch is still on record; without this, Open would count 2 requests
        // in the second round.
        bus->Clear();
        Open(records);
        std::vector<int32_t> order;
        for (const auto& info : panel->List->Infos())
            order.push_back(info->Index);
        EXPECT_EQ(order, c.order);
        panel->GameObject().Destroy();
        RunFrames(1, 0.05);
    }
}

TEST_F(MissionPanelTest, ItemsShowTheirMarkersAndClaimOnce)
{
    // Mission 5 is locked although the records below give it 10 of 10, and mission 3 gets no
    // record at all.
    UseChains({10, 10, 10, 10, 10}, 5);
    Open({Mission(1, 10), Mission(2, 5), Mission(4, 10, true), Mission(5, 10)});
    const auto items = Shown();
    // ASSERT, because the loop below indexes the five expected rows by the item's position.
    ASSERT_EQ(items.size(), 5u);
    const struct
    {
        // By table id, in the order shown. Just one of the three markers is on in each row; the
        // lock cover is separate from them, so locked mission 5 keeps its shortcut marker. It
        // comes second because the order goes by its reached value, while its bar and text show 0
        // of 10.
        int32_t mission;
        bool shortcut, complete, completed, cover;
        float fill;
        const char* progress;
    } expected[] = {
        {1, false, true, false, false, 1.0f, "10/10"}, //
        {5, true, false, false, true, 0.0f, "0/10"},   // locked, although its value is reached
        {2, true, false, false, false, 0.5f, "5/10"},  //
        {3, true, false, false, false, 0.0f, "0/10"},  // no record
        {4, false, false, true, false, 1.0f, "10/10"}, // claimed
    };
    for (size_t i = 0; i < items.size(); ++i)
    {
        SCOPED_TRACE(i);
        const Item& item = *items[i];
        EXPECT_EQ(item.CurrentInfo()->TableData->id, expected[i].mission);
        EXPECT_EQ(Shows(item.Button_Shortcut), expected[i].shortcut);
        EXPECT_EQ(Shows(item.Button_Complete), expected[i].complete);
        EXPECT_EQ(Shows(item.Button_Completed), expected[i].completed);
        EXPECT_EQ(Shows(item.Disable), expected[i].cover);
        EXPECT_FLOAT_EQ(Fill(item.ProgressBar), expected[i].fill);
        EXPECT_EQ(item.ProgressValue->GetText(), expected[i].progress);
        EXPECT_EQ(item.Point->GetText(), "x1,500");
    }
    EXPECT_EQ(items[1]->DisableText->GetText(), "Opens later");

    bus->Clear();
    Tap(*items[1]);
    Tap(*items[2]);
    EXPECT_EQ(bus->Count(M::Request_Net_Packet), 0u) << "locked and unreached items ignore taps";
    // Both taps are past the repeat guard, so what holds back the second is the claim still
    // waiting for its answer.
    Tap(*items[0]);
    Tap(*items[0]);
    ASSERT_EQ(bus->Count(M::Request_Net_Packet), 1u) << "a second tap before the reply sends nothing";
    const auto claim = LastPacket();
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->WebPath, "/missions/event-missions/1");

    // A refused claim frees the item for another try.
    Send(M::Response_Net_Error, claim, 1);
    Tap(*items[0]);
    EXPECT_EQ(bus->Count(M::Request_Net_Packet), 2u);

    // The reply: its rewards in one dialog, and the list rebuilt from the tracker's notice.
    player->SetEventMissionInfos({Mission(1, 10, true), Mission(2, 5), Mission(4, 10, true), Mission(5, 10)});
    Reply(std::make_shared<Network::Packet_EventMission>(1),
          R"({"rewards": [{"type": 1, "id": 0, "amount": 1500}], "event_missions": []})");
    ASSERT_EQ(bus->Count(M::Call_Popup_ShowDialog_Reward), 1u);
    // By mission id the order is now 5, 2, 3, 1, 4: the two claimed ones close the list, and index
    // 0 comes before index 3.
    ASSERT_EQ(panel->List->Infos().size(), 5u);
    EXPECT_EQ(panel->List->Infos()[3]->Index, 0) << "claimed now, so with the claimed one, by index";
    EXPECT_TRUE(panel->List->Infos()[3]->Complete);
}

TEST_F(MissionPanelTest, TheReceiveAllCoverFollowsEveryAnswer)
{
    UseChains({10, 10});
    Open({Mission(1, 4)});
    ASSERT_TRUE(allReceive);
    EXPECT_TRUE(Shows(allReceive->Disable)) << "nothing to claim";
    bus->Clear();
    Tap(*allReceive);
    EXPECT_EQ(bus->Count(M::Request_Net_Packet), 0u);

    // A stage clear elsewhere, then a fetch by somebody else: the notice uncovers the button.
    player->SetEventMissionInfos({Mission(1, 4), Mission(2, 10)});
    Reply(std::make_shared<Network::Packet_EventMissions>(), R"({"event_missions": []})");
    EXPECT_FALSE(Shows(allReceive->Disable));
    Tap(*allReceive);
    ASSERT_EQ(bus->Count(M::Request_Net_Packet), 1u);
    EXPECT_EQ(LastPacket()->WebPath, "/missions/event-missions");

    player->SetEventMissionInfos({Mission(1, 4), Mission(2, 10, true)});
    Reply(std::make_shared<Network::Packet_EventMissions>(), R"({"event_missions": []})");
    EXPECT_TRUE(Shows(allReceive->Disable)) << "covered again once taken";
}

// Goal event panel ----------------------------------------------------------------------------

class GoalPanelTest : public MissionPanelTest
{
protected:
    GoalPanelTest()
    {
        // Day 1: a count goal not reached, a visit, an account level goal at level 5 (the
        // player is at 10), a count goal passed; day 2: a visit taken, a shortcut that is no
        // number, and one to navigation target 5.
        tables.Set<Table_Goal_event>("id,day,achievement_type,achievement_value,achievement_explain,point,"
                                     "reward_type,reward_id,reward_count,navigation\n"
                                     "11,1,5,10,goal_a,10,1,0,50,5\n"
                                     "12,1,28,1,goal_b,10,1,0,50,\n"
                                     "13,1,27,5,goal_c,10,1,0,50,\n"
                                     "14,1,6,10,goal_d,10,1,0,50,\n"
                                     "21,2,28,1,goal_e,10,1,0,50,\n"
                                     "22,2,5,10,goal_f,10,1,0,50,lobby\n"
                                     "23,2,5,10,goal_g,10,1,0,50,5\n");
        // Eight thresholds from 10 to 80 points with rewards of 100 to 800, one more than the
        // panel has widgets, so that opening it raises the surplus warning.
        std::string thresholds = "point,reward_type,reward_id,reward_count\n";
        for (int i = 1; i <= 8; ++i)
            thresholds += std::to_string(i * 10) + ",1,0," + std::to_string(i * 100) + "\n";
        tables.Set<Table_Goal_event_reward>(thresholds);
        tables.Load();
        // Goal 14 has achievement type 6 and asks for 10, so 12 passes it. Goal 11 has type 5,
        // which is left alone and stays at 0.
        player->GetAchievementInfo(6)->lifetime = 12;
    }

    void OpenGoal(int32_t day, int32_t points, std::vector<int32_t> taken = {}, std::vector<int32_t> pointsTaken = {})
    {
        engine::GameObject* o =
            engine::Templates::Instantiate("UI/SubUI/EventUI/UIEventPanel_MissionWeek_En", canvasObject);
        goal = o->GetComponent<UIEventPanel_Goal>();
        auto state = std::make_shared<Network::GoalUserInfo>();
        state->day = day;
        state->point = points;
        state->goal_ids = std::move(taken);
        state->goal_point_ids = std::move(pointsTaken);
        tab = std::make_shared<Data_EventBase>();
        tab->SetEventID(Data_EventBase::GoalEventID);
        tab->SetEventData(state);
        goal->SetUserDataPanel(player);
        goal->SetEventData(tab);
        RunFrames(3, 0.05);
        // Collected in child order, so tabs[0] is day 1. The vector is only appended to: a test
        // that opens a second panel clears it first.
        for (auto* dayTab : o->GetComponentsInChildren<UIEventPanel_Goal_DayTab>(true))
            tabs.push_back(dayTab);
    }

    std::vector<GoalItem*> Missions() { return Items<GoalItem>(*goal->ListMission); }

    UIEventPanel_Goal* goal = nullptr;
    std::shared_ptr<Data_EventBase> tab;
    std::vector<UIEventPanel_Goal_DayTab*> tabs;
};

TEST_F(GoalPanelTest, DayTabsSelectTheOpenDaysOnly)
{
    {
        SCOPED_TRACE("day 9");
        OpenGoal(9, 0);
        EXPECT_EQ(goal->SelectedDay(), 7);
        for (auto* dayTab : tabs)
        {
            EXPECT_FALSE(Shows(dayTab->Dim)) << dayTab->Day;
            EXPECT_EQ(Shows(dayTab->On), dayTab->Day == 7) << dayTab->Day;
        }
        goal->GameObject().Destroy();
        // These pointers die with the panel; left in, they would come before the new tabs and make
        // 14 of them.
        tabs.clear();
        RunFrames(1, 0.05);
    }
    SCOPED_TRACE("day 3");
    OpenGoal(3, 0);
    ASSERT_EQ(tabs.size(), 7u);
    EXPECT_EQ(goal->SelectedDay(), 3);
    Tap(*tabs[0]);
    RunFrames(2, 0.05);
    EXPECT_EQ(goal->SelectedDay(), 1);
    Tap(*tabs[4]);
    RunFrames(2, 0.05);
    EXPECT_EQ(goal->SelectedDay(), 1) << "a day not yet open cannot be picked";
    for (auto* dayTab : tabs)
    {
        EXPECT_EQ(Shows(dayTab->Dim), dayTab->Day > 3) << dayTab->Day;
        EXPECT_EQ(Shows(dayTab->On), dayTab->Day == 1) << dayTab->Day;
    }
    EXPECT_EQ(tabs[0]->TMPs_Days[0]->GetText(), "Day 1");
}

TEST_F(GoalPanelTest, TheBarFillsBySevenStepsOfThresholds)
{
    std::vector<std::shared_ptr<const Table_Goal_event_reward>> thresholds;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Goal_event_reward>())
        thresholds.push_back(row);
    // The bar moves in steps and not in between: 0.1 at the first threshold and 0.15 more at each
    // further one. So 69 points have passed six and give 0.1 + 5 * 0.15 = 0.85, and 25 gives no
    // more than 20. The seventh fills the bar, and the eighth at 80 adds nothing.
    const struct
    {
        int32_t points;
        float fill;
    } cases[] = {{0, 0.0f}, {9, 0.0f}, {10, 0.1f}, {20, 0.25f}, {25, 0.25f}, {69, 0.85f}, {70, 1.0f}, {200, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UIEventPanel_Goal::BarFill(c.points, thresholds), c.fill) << c.points;

    engine::testing::LogRecorder log;
    // 20 points with threshold 10 taken put the first three widgets in three states: 10 is taken,
    // 20 can be claimed, 30 is not reached.
    OpenGoal(1, 20, {}, {10});
    EXPECT_FLOAT_EQ(Fill(goal->PointProgresss), 0.25f);
    EXPECT_EQ(goal->TMP_Point->GetText(), "20P");
    ASSERT_EQ(goal->Rewards.size(), 7u);
    const auto& first = *goal->Rewards[0];
    const auto& second = *goal->Rewards[1];
    const auto& third = *goal->Rewards[2];
    EXPECT_TRUE(Shows(first.Check));
    EXPECT_FALSE(first.Button->Interactable()) << "taken";
    EXPECT_TRUE(Shows(second.Fx_Reward));
    EXPECT_TRUE(second.Button->Interactable()) << "reached";
    EXPECT_TRUE(Shows(third.Off));
    EXPECT_FALSE(third.Button->Interactable()) << "not reached";
    EXPECT_EQ(log.Count("8 thresholds but 7 reward widgets", engine::LogType::Warning), 1u);

    bus->Clear();
    Tap(*goal->Rewards[1]);
    ASSERT_EQ(bus->Count(M::Request_Net_Packet), 1u);
    EXPECT_EQ(LastPacket()->WebPath, "/user/goal-point/20");
    Reply(std::make_shared<Network::Packet_GoalPoint>(20),
          R"({"goal_point_ids": [10, 20], "rewards": [{"type": 1, "id": 0, "amount": 200}]})");
    EXPECT_EQ(bus->Count(M::Call_Popup_ShowDialog_Reward), 1u);
}

TEST_F(GoalPanelTest, MissionsListClaimableFirstByTheirOwnTest)
{
    OpenGoal(2, 0, {21});
    Tap(*tabs[0]);
    RunFrames(2, 0.05);
    auto items = Missions();
    std::vector<int32_t> ids;
    for (auto* item : items)
        ids.push_back(item->CurrentInfo()->MissionTable->id);
    // Goal 11 is first in the table but not reached, so it goes last; the three that can be
    // claimed keep their table order.
    EXPECT_EQ(ids, (std::vector<int32_t>{12, 13, 14, 11})) << "the visit and the level goal lead too";
    // Nothing is taken on day 1, so complete is off throughout and each row shows either the
    // reward or the shortcut. Counts stop at the target: 12 of 10 is written 10/10.
    const struct
    {
        const char* count;
        float fill;
        bool reward, navigation, complete;
    } expected[] = {
        {"1/1", 1.0f, true, false, false},   // visit
        {"5/5", 1.0f, true, false, false},   // account level 10 over 5
        {"10/10", 1.0f, true, false, false}, // a count of 12 over 10
        {"0/10", 0.0f, false, true, false},  // not reached
    };
    for (size_t i = 0; i < items.size(); ++i)
    {
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(items[i]->TMP_ClearCount->GetText(), expected[i].count);
        EXPECT_FLOAT_EQ(Fill(items[i]->ProgressBar), expected[i].fill);
        EXPECT_EQ(Shows(items[i]->Reward), expected[i].reward);
        EXPECT_EQ(Shows(items[i]->Navigation), expected[i].navigation);
        EXPECT_EQ(Shows(items[i]->Complete), expected[i].complete);
    }
    bus->Clear();
    items[0]->OnClickReward();
    RunFrames(1, 0.05);
    ASSERT_EQ(bus->Count(M::Request_Net_Packet), 1u);
    EXPECT_EQ(LastPacket()->WebPath, "/user/goal/12");

    // Day 2: the taken visit shows only its mark, over a full bar; a shortcut that is no number
    // plays its sound and goes nowhere.
    Tap(*tabs[1]);
    RunFrames(2, 0.05);
    // Asked for again, since the rows were refilled for the other day and the old pointers no
    // longer stand for the same goals.
    items = Missions();
    ASSERT_EQ(items.size(), 3u);
    // A taken goal is not moved to the end, unlike in the mission list: 21 stays ahead of the two
    // goals not reached.
    auto* visit = items[0];
    EXPECT_EQ(visit->CurrentInfo()->MissionTable->id, 21);
    EXPECT_TRUE(Shows(visit->Complete));
    EXPECT_FALSE(Shows(visit->Reward));
    EXPECT_FALSE(Shows(visit->Navigation));
    EXPECT_FLOAT_EQ(Fill(visit->ProgressBar), 1.0f);
    bus->Clear();
    items[1]->OnClickNavigation();
    RunFrames(1, 0.05);
    EXPECT_EQ(bus->Count(M::Call_Audio_PlayFX), 1u);
    EXPECT_EQ(bus->Count(M::Call_Navigation_Goto), 0u) << "\"lobby\" is no target";
    // Not cleared since the previous click, so the count of 1 below belongs to this one, whose
    // shortcut is 5.
    items[2]->OnClickNavigation();
    RunFrames(1, 0.05);
    EXPECT_EQ(bus->Count(M::Call_Navigation_Goto), 1u);
}

} // namespace
