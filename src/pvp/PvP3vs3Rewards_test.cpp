// The group arena's rewards: the daily steps' faces and count, claims in order only, the
// chests along the bar, their wobble and contents, the settlement rows and an unscaled week.

#include <algorithm>

#include <gtest/gtest.h>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "net/Packet_GroupArenaDailyReward.h"
#include "net/Packet_GroupArenaWeeklyReward.h"
#include "pvp/PvP3vs3Fixture.h"
#include "pvp/UIPvP3vs3_WeeklyReward_List_Item.h"
#include "pvp/UIPvP3vs3InfoDailyReward.h"
#include "pvp/UIPvP3vs3InfoDailyRewardSlot.h"
#include "pvp/UIPvP3vs3InfoDailyRewardSlot_Button_Acquire.h"
#include "pvp/UIPvP3vs3InfoWeeklyReward.h"
#include "pvp/UIPvP3vs3InfoWeeklyReward_Button_Chest.h"
#include "pvp/UIPvP3vs3Rewards.h"
#include "ui/UIListItemBase.h"

namespace
{

using pvp3vs3_testing::GroupArenaTest;
using Packet = Network::PacketID;

// Checks which rewards the lobby's info tab offers, lets the player claim and shows as taken, and
// in the last test the rows of the settlement table. Progress and claims are fields of `group`,
// set before OpenOnRewards or before a further Reply, which redraws the tab. A click then leads to
// a claim packet, a toast or a contents popup, read from recorder3 through Ids, Count and Pushed.
// The recorder is cleared between clicks that are judged apart.
class PvP3vs3RewardsTest : public GroupArenaTest
{
protected:
    // `i` counts from 0, so Step(2) is the third step. `part` is appended as it stands and needs
    // its own leading slash, as in "/Acquired".
    static std::string Step(int i, const char* part = "")
    {
        return "UIPvP3vs3InfoDailyRewardSlot" + std::to_string(i) + "/UIPvP3vs3InfoDailyRewardSlot_Button_Acquire" + part;
    }
    static std::string Chest(int i, const char* part = "")
    {
        return "UIPvP3vs3InfoWeeklyReward_Button_Chest" + std::to_string(i) + part;
    }
    UIPvP3vs3InfoWeeklyReward* Weekly() const { return PartIn<UIPvP3vs3InfoWeeklyReward>(lobby, "UIPvP3vs3InfoWeeklyReward"); }
    // The user reply comes before the tap is clicked, so the tab has its numbers. Clearing at the
    // end drops the traffic of opening, and tests can then expect exact lists.
    void OpenOnRewards()
    {
        OpenLobby();
        Reply<Network::Packet_GroupArenaUser>();
        Click(lobby, "UIPvP3vs3_Button_InfoTap1");
        RunFrames(20);
        recorder3->Clear();
    }
    // The types of the packets sent since the last clear, in order. Comparing whole lists also
    // catches an extra request.
    std::vector<Packet> Ids() const
    {
        std::vector<Packet> out;
        for (const auto& packet : Sent())
            out.push_back(packet->PacketID);
        return out;
    }
};

TEST_F(PvP3vs3RewardsTest, DailyStepsShowClaimedClaimableAndUnreachedAndTheCountStopsAtTheLastStep)
{
    group->daily_play_count = 4;
    group->daily_play_reward = 1;
    OpenOnRewards();
    const char* faces[] = {"/Acquired", "/Enable", "/Disable"};
    // Rows are steps and columns are faces. With 4 plays and 1 claim the first step is claimed,
    // the second can be claimed, and the third still needs its fifth play.
    const bool shown[3][3] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (int i = 0; i < 3; ++i)
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(ShownIn(lobby, Step(i, faces[f])), shown[i][f]) << "step " << i << faces[f];
    EXPECT_EQ(TextIn(lobby, "UIPvP3vs3InfoDailyReward/CheckCount"), "4/5");
    EXPECT_EQ(TextIn(lobby, "UIPvP3vs3InfoDailyRewardSlot2/ChallengeNumber"), "5");
    // Past the last step the count is capped: 7 plays read "5/5".
    group->daily_play_count = 7;
    Reply<Network::Packet_GroupArenaUser>();
    EXPECT_EQ(TextIn(lobby, "UIPvP3vs3InfoDailyReward/CheckCount"), "5/5");
}

TEST_F(PvP3vs3RewardsTest, ClaimsGoInOrderOnlyAndTheReplyShowsWhatCame)
{
    // Five plays reach the three steps and one is claimed, so order alone decides which click is
    // accepted.
    group->daily_play_count = 5;
    group->daily_play_reward = 1;
    OpenOnRewards();
    // Step 3 is reached, but step 2 is not claimed yet.
    Click(lobby, Step(2));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(recorder3->Count(M::Call_Popup_ShowToast), 1u);
    recorder3->Clear();
    RunFrames(30);
    Click(lobby, Step(1));
    EXPECT_EQ(Ids(), std::vector<Packet>{Packet::GroupArenaDailyReward});
    auto reply = std::make_shared<Network::Packet_GroupArenaDailyReward>();
    ASSERT_TRUE(reply->SetResponseJsonText(R"({"rewards":[{"type":2,"id":0,"amount":200}]})"));
    // Changed before the reply is delivered, because the face checked below is drawn from the
    // claims as they stand then.
    group->daily_play_reward = 2;
    Reply(reply);
    ASSERT_EQ(recorder3->Count(M::Call_Popup_ShowDialog_Reward), 1u);
    for (const auto& m : recorder3->Messages())
        if (m.id == M::Call_Popup_ShowDialog_Reward)
            EXPECT_EQ(m.data.As<Msg_Popup_Reward>()->Rewards.size(), 1u);
    EXPECT_TRUE(ShownIn(lobby, Step(1, "/Acquired")));

    // The weekly chests keep the same order: chest 2 waits for chest 1.
    group->weekly_win = 12;
    Reply<Network::Packet_GroupArenaUser>();
    recorder3->Clear();
    // 12 wins are enough for the second chest at 10, so the refusal comes from the unclaimed first
    // chest and not from the count.
    Click(lobby, Chest(1));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(recorder3->Count(M::Call_Popup_ShowToast), 1u);
    Click(lobby, Chest(0));
    EXPECT_EQ(Ids(), std::vector<Packet>{Packet::GroupArenaWeeklyReward});
}

TEST_F(PvP3vs3RewardsTest, ChestsStandAlongTheBarByTheirWins)
{
    // A bar 400 wide ending at 20 wins.
    const struct
    {
        int32_t point;
        float x;
    } cases[] = {{5, -82.0f}, {10, 18.0f}, {20, 218.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(pvp3vs3_rules::ChestX(400.0f, c.point, 20), c.x) << c.point;
    // A last chest at 0 wins must not be divided by; the share counts as 0, which leaves -200 + 18
    // = -182.
    EXPECT_FLOAT_EQ(pvp3vs3_rules::ChestX(400.0f, 5, 0), -182.0f) << "no scale: the left end";

    group->weekly_win = 12;
    OpenOnRewards();
    // The laid-out width is read from the panel, so this part checks the placing for whatever
    // width the layout gives.
    const float width = Weekly()->BarWidth();
    ASSERT_GT(width, 0.0f);
    for (int i = 0; i < 3; ++i)
    {
        auto* chest = In(lobby, Chest(i));
        EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*chest).AnchoredPosition().x,
                        pvp3vs3_rules::ChestX(width, cases[i].point, 20)) << i;
    }
    EXPECT_FALSE(In(lobby, Chest(3))->ActiveSelf()) << "a chest past the table is hidden";
    // Every chest, the last one at the bar's end included, stays inside the panel.
    const engine::Rect panel = engine::ui::RectTransform::Of(*In(lobby, "UIPvP3vs3InfoWeeklyReward/Window")).ScreenRect();
    for (int i = 0; i < 3; ++i)
    {
        const engine::Rect chest = engine::ui::RectTransform::Of(*In(lobby, Chest(i))).ScreenRect();
        EXPECT_GE(chest.x, panel.x) << i;
        EXPECT_LE(chest.x + chest.width, panel.x + panel.width) << i << ": past the panel's right edge";
    }
    EXPECT_EQ(TextIn(lobby, "UIPvP3vs3InfoWeeklyReward/Window/PvPPoint"), "12/20");
    auto* bar = PartIn<engine::ui::Scrollbar>(lobby, "PvPPointBar");
    ASSERT_NE(bar, nullptr);
    // 12 of 20 wins fill 0.6 of the bar.
    EXPECT_FLOAT_EQ(bar->Size(), 0.6f);
}

TEST_F(PvP3vs3RewardsTest, AReachedChestWobblesAndAClaimedOneIsGone)
{
    // One chest in each state: the first claimed, the second reached at 10 wins, the third at 20
    // still out of reach.
    group->weekly_win = 12;
    group->weekly_rating_reward = 1;
    OpenOnRewards();
    EXPECT_FALSE(ShownIn(lobby, Chest(0, "/ChestImage"))) << "claimed";
    EXPECT_FALSE(ShownIn(lobby, Chest(0, "/Score/Text")));
    auto* chest = In(lobby, Chest(1, "/ChestImage"));
    auto* still = In(lobby, Chest(2, "/ChestImage"));
    ASSERT_TRUE(chest->ActiveInHierarchy());
    // Half a second a swing between +5 and -5 degrees: from the first peak, half a second
    // later the other side, a second later the first again.
    Reply<Network::Packet_GroupArenaUser>();
    int frames = 0;
    // Looks for the first peak frame by frame and stops just short of 5, as a frame need not land
    // on the peak itself. The limit of 60 keeps a chest that stands still from looping forever.
    while (chest->Transform().LocalRotation() < 4.9f && frames < 60)
    {
        RunFrames(1);
        ++frames;
    }
    ASSERT_LT(frames, 60) << "it swings out within half a second";
    float low = 0.0f, high = 0.0f;
    // 120 frames are two seconds, two full swings there and back, so both extremes are passed more
    // than once.
    for (int k = 0; k < 120; ++k)
    {
        RunFrames(1);
        low = std::min(low, chest->Transform().LocalRotation());
        high = std::max(high, chest->Transform().LocalRotation());
        // k counts from 0, so 32 frames have passed since about 4.9 degrees. Half a swing is 30
        // frames, and the tolerance of 0.6 takes up the difference.
        if (k == 31)
            EXPECT_NEAR(chest->Transform().LocalRotation(), -5.0f, 0.6f) << "the other side half a second on";
    }
    EXPECT_NEAR(low, -5.0f, 0.1f);
    EXPECT_NEAR(high, 5.0f, 0.1f);
    EXPECT_FLOAT_EQ(still->Transform().LocalRotation(), 0.0f) << "not reached: still";
    // Claimed, it stops and goes.
    group->weekly_rating_reward = 2;
    Reply<Network::Packet_GroupArenaUser>();
    EXPECT_FALSE(chest->ActiveSelf());
    // The tilt is put back to 0 as well, so the chest does not keep the angle at which it was
    // stopped.
    EXPECT_FLOAT_EQ(chest->Transform().LocalRotation(), 0.0f);
}

TEST_F(PvP3vs3RewardsTest, AChestNotReachedShowsItsPackageAndAnEmptyPackageNothing)
{
    // With no wins no chest is reached, so a click shows the contents and sends no claim.
    group->weekly_win = 0;
    OpenOnRewards();
    Click(lobby, Chest(0));
    EXPECT_EQ(Pushed(), std::vector<std::string>{"UIRewardInfo"});
    std::shared_ptr<Msg_RewardInfo> info;
    for (const auto& m : recorder3->Messages())
        if (auto delivery = m.data.As<Msg_DeliveryData>(); delivery && delivery->SendMessageID == M::Event_RewardInfo_Info)
            info = delivery->SendMessageData.As<Msg_RewardInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->Rewards.size(), 2u);
    EXPECT_EQ(info->Rewards[1].Type, 1);
    EXPECT_EQ(info->Rewards[1].Count, 5);
    recorder3->Clear();
    RunFrames(30);
    Click(lobby, Chest(2));
    EXPECT_TRUE(Pushed().empty()) << "package 703 has no rows";
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PvP3vs3RewardsTest, AWeekWithoutAScaleHidesTheBarAndTheChests)
{
    // Two ways to have no scale: a table without rows, and rows whose points are all 0. Both leave
    // nothing to divide the wins by.
    for (const char* rows : {"index,pvp_point,week_reward_id\n", "index,pvp_point,week_reward_id\n1,0,701\n2,0,702\n"})
    {
        SCOPED_TRACE(rows);
        // Set before the lobby opens, so that the panel is built from this table.
        SetWeekTable(rows);
        OpenOnRewards();
        EXPECT_FALSE(ShownIn(lobby, "UIPvP3vs3InfoWeeklyReward/Window/BarArea"));
        // Four, to include the spare chest that the usual table leaves hidden.
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(ShownIn(lobby, Chest(i))) << i;
        EXPECT_FALSE(ShownIn(lobby, "UIPvP3vs3InfoWeeklyReward/Window/PvPPoint/Text"));
        engine::GameObject::Destroy(lobby);
        RunFrames(1);
    }
}

TEST_F(PvP3vs3RewardsTest, TheTopGradeReadsFirstPlaceAndTheOthersTheirShare)
{
    engine::GameObject* table = engine::Templates::Instantiate("UI/UIPvP3vs3_WeeklyCompensation", canvasObject);
    ASSERT_NE(table, nullptr);
    RunFrames(3);
    // Name and section are kept as pairs, so a text that lands in the wrong row is noticed.
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto* item : table->GetComponentsInChildren<UIPvP3vs3_WeeklyReward_List_Item>())
        rows.emplace_back(item->TMP_Name->GetText(), item->TMP_Section->GetText());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Legend", "First place"}));
    EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"Grandmaster I", "Top 5%"}));
}

} // namespace
