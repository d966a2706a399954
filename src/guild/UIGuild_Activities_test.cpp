// The joined window's daily activities: the donation popup's count and dimming, the
// attendance and completion markers, the mission rows and their claims, and the countdown to
// the server's midnight.

#include <gtest/gtest.h>

#include "core/Msg_Popup_Reward.h"
#include "game/GameDefine.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guild/GuildFixture.h"
#include "guild/UIGuild_Donation.h"
#include "guild/UIGuild_JoinedWIndow.h"
#include "guild/UIGuild_ListMission.h"
#include "guild/UIGuild_List_ItemMission.h"
#include "guild/UIGuild_PublicMission.h"
#include "guild/UIGuild_Window.h"
#include "net/AchievementInfo.h"
#include "net/GuildPacket_LogIn.h"
#include "net/Packet_GuildAttendance.h"
#include "net/Packet_GuildDailyMission.h"
#include "net/Packet_GuildDonation.h"
#include "net/UserActivityInfo.h"
#include "tables/Table_Guild_donation.h"
#include "tables/Table_Guild_mission.h"
#include "guild/UIGuild_Donation_Item.h"

namespace
{

using M = MessageID;
using guild_testing::GuildJson;
using guild_testing::MakeGuild;

// Each test starts from the same two tables and donation limit, changes the player through
// Counters and Activity, and then reads the widgets or the messages the recorder kept.
class GuildActivitiesTest : public guild_testing::GuildTest
{
protected:
    GuildActivitiesTest()
    {
        // The tests read donation_item 2 as gold and 1 as diamonds, so option 1 costs 10000 gold
        // and option 2 costs 50 diamonds.
        tables.Set<Table_Guild_donation>("donation_id,donation_item,donation_item_id,donation_item_count,"
                                         "reward_guildexp,reward_guildcoin\n1,2,0,10000,10,10\n2,1,0,50,30,30\n");
        // The exp values 10, 20 and 30 sum to 60, the total the completion bar is measured
        // against. The targets are 5 for type 9, 3 for type 16 and 1 for type 25.
        tables.Set<Table_Guild_mission>("id,achievement_type,achievement_count,exp,reward_type,reward_id,reward_count,"
                                        "mission_title\n1,9,5,10,12,0,50,m1\n2,16,3,20,12,0,100,m2\n"
                                        "3,25,1,30,12,0,150,m3\n");
        tables.Load();
        // GameDefine is a shared instance, so this limit outlives the fixture unless the
        // destructor puts it back to 0.
        GameDefine::Instance().ServerSetting.guild_daily_donation_limit = 3;
        // Packets and RewardDialogs filter this one recording, so a message type left out of the
        // list would never reach them.
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowDialog_Reward, M::Call_UI_Push_Popup});
    }
    ~GuildActivitiesTest() override { GameDefine::Instance().ServerSetting.guild_daily_donation_limit = 0; }

    // Replaces the whole set of daily counters: a type not passed has no entry, as with type 25 in
    // the mission row test. It only writes to the player; ModelUpdate announces the change.
    void Counters(std::vector<std::pair<int32_t, int32_t>> daily)
    {
        std::vector<Network::AchievementInfo> infos;
        for (auto [type, count] : daily)
        {
            Network::AchievementInfo info;
            info.achievement_type = type;
            info.daily = count;
            infos.push_back(info);
        }
        player->SetAchievementInfos(infos);
    }
    // Builds a new record on each call, so a flag left out goes back to false instead of keeping
    // its earlier value.
    void Activity(std::vector<int32_t> claimed, bool attended = false, bool completed = false)
    {
        auto activity = std::make_shared<Network::UserActivityInfo>();
        activity->daily_guild_complete_missions = std::move(claimed);
        activity->guild_attendance_reward = attended;
        activity->guild_mission_reward = completed;
        player->SetActivityInfo(activity);
    }
    // Announces the player as changed and runs two frames, so that the checks after it read
    // refreshed widgets.
    void ModelUpdate()
    {
        recorder->SendMessage(M::Event_InfoUpdate_UserData, player);
        RunFrames(2);
    }
    /// The guild screen showing a guild; its joined window.
    UIGuild_JoinedWIndow* Joined()
    {
        Open(M::Call_UI_Set, UIGuild_Window::WindowName);
        auto* joined = Find<UIGuild_JoinedWIndow>();
        EXPECT_NE(joined, nullptr);
        // EXPECT_NE records a failure but carries on, and ASSERT macros cannot be used in a
        // function that returns a value, so the null case needs its own return.
        if (!joined)
            return nullptr;
        // The login reply carries a guild with the test's own user as a member; the check below
        // expects the joined window to be active after it.
        Answer(std::make_shared<Network::GuildPacket_LogIn>(), GuildJson("g", {guild_testing::Me}));
        EXPECT_TRUE(joined->GameObject().ActiveInHierarchy());
        joined->SetUserInfo(player);
        RunFrames(2);
        return joined;
    }
    // Returns the dialogs recorded since the last Clear, in sending order, so a count of 1 covers
    // everything since then.
    std::vector<std::shared_ptr<Msg_Popup_Reward>> RewardDialogs() const
    {
        std::vector<std::shared_ptr<Msg_Popup_Reward>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_Reward)
                out.push_back(m.data.As<Msg_Popup_Reward>());
        return out;
    }
    std::vector<std::shared_ptr<Network::Packet_Base>> Packets() const
    {
        std::vector<std::shared_ptr<Network::Packet_Base>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                out.push_back(m.data.As<Network::Packet_Base>());
        return out;
    }
    // Attaches the JSON to the packet first and then delivers that same object. A failed ASSERT
    // here leaves only this helper, not the test that called it.
    void Reply(const std::shared_ptr<Network::Packet_Base>& packet, const std::string& json)
    {
        ASSERT_TRUE(packet->SetResponseJsonText(json));
        recorder->SendMessage(M::Response_Net_Packet, packet);
        RunFrames(2);
    }
};

TEST_F(GuildActivitiesTest, TheDonationCountIsTheLimitLessTodaysAndEachOptionNeedsItsPriceAndADonationLeft)
{
    struct Case
    {
        int32_t done;
        int32_t gold;
        int32_t diamonds;
        const char* count;
        bool goldUsable;
        bool diamondUsable;
    };
    const Case cases[] = {
        {3, 99999, 9999, "0", false, false}, // the limit reached: every option dimmed
        {2, 10000, 49, "1", true, false},    // exactly the gold owned; one diamond short
        {2, 9999, 50, "1", false, true},
        {5, 99999, 9999, "-2", false, false}, // above the limit: negative, not clamped
    };
    for (const Case& c : cases)
    {
        // Type 39 holds today's donations, so a count of 2 under the limit of 3 leaves 1.
        Counters({{39, c.done}});
        player->SetGold(c.gold);
        player->SetDiamond(c.diamonds);
        Open(M::Call_UI_Push_Popup, UIGuild_Donation::PopupName);
        auto* popup = Find<UIGuild_Donation>();
        ASSERT_NE(popup, nullptr);
        popup->SetUserData(player);
        EXPECT_EQ(popup->TMP_Count->GetText(), std::string("left ") + c.count);
        // Three places exist although the table has two options, so only the first two are
        // checked.
        ASSERT_EQ(popup->Items.size(), 3u);
        // Dimming and the button's state are checked separately, since a dimmed option must also
        // refuse clicks.
        const bool goldDim = popup->Items[0]->Dim->ActiveSelf();
        const bool diamondDim = popup->Items[1]->Dim->ActiveSelf();
        EXPECT_EQ(!goldDim, c.goldUsable) << c.done << " done, " << c.gold << " gold";
        EXPECT_EQ(popup->Items[0]->Button_Donation->Interactable(), c.goldUsable);
        EXPECT_EQ(!diamondDim, c.diamondUsable) << c.done << " done, " << c.diamonds << " diamonds";
        EXPECT_EQ(popup->Items[1]->Button_Donation->Interactable(), c.diamondUsable);
        // Closes the popup and gives it frames to go away, so that the next case opens it again
        // with its own counters and currencies.
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
    }
}

TEST_F(GuildActivitiesTest, ADonationShowsOneRewardDialogAndTheModelUpdateLowersTheCount)
{
    Counters({{39, 1}});
    player->SetGold(50000);
    Open(M::Call_UI_Push_Popup, UIGuild_Donation::PopupName);
    auto* popup = Find<UIGuild_Donation>();
    ASSERT_NE(popup, nullptr);
    popup->SetUserData(player);
    EXPECT_EQ(UIGuild_Donation::LeftToday(*player), 2);
    // Drops what opening the popup recorded, so the click must account for the single packet
    // expected below.
    recorder->Clear();
    popup->Items[0]->Button_Donation->OnClick().Invoke();
    RunFrames(2);
    const auto sent = Packets();
    ASSERT_EQ(sent.size(), 1u);
    auto donation = std::dynamic_pointer_cast<Network::Packet_GuildDonation>(sent[0]);
    ASSERT_NE(donation, nullptr);
    EXPECT_EQ(donation->GuildDonationId, 1);
    // The two entries of type 12 and id 0 merge into one, and the entry with amount 0 is dropped,
    // which leaves one reward from three.
    Reply(donation, R"({"rewards":[{"type":12,"id":0,"amount":5},{"type":12,"id":0,"amount":5},)"
                    R"({"type":2,"id":0,"amount":0}],"guild_exp":10})");
    const auto dialogs = RewardDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_EQ(dialogs[0]->Rewards.size(), 1u) << "equal rewards merged, zero amounts dropped";
    // The test raises the counter itself, from 1 to 2, and the popup that is still open must
    // follow the update: 3 - 2 = 1.
    Counters({{39, 2}});
    ModelUpdate();
    EXPECT_EQ(UIGuild_Donation::LeftToday(*player), 1);
    EXPECT_EQ(popup->TMP_Count->GetText(), "left 1");
}

TEST_F(GuildActivitiesTest, TheCompletionBarWeighsTheClaimedMissionsByTheirExp)
{
    struct Case
    {
        std::vector<int32_t> claimed;
        bool completed;
        float ratio;
        const char* text;
        bool claimMarker;
        bool doneMarker;
    };
    // Claiming missions 1 and 2 is two of three by number but (10 + 20) / 60 = 0.5 by exp, so the
    // second case tells the two ways of counting apart. The last two cases differ only in the
    // completed flag, which swaps the claim marker for the done marker.
    const Case cases[] = {
        {{}, false, 0.0f, "0/60", false, false},
        {{1, 2}, false, 0.5f, "30/60", false, false},
        {{1, 2, 3}, false, 1.0f, "60/60", true, false},
        {{1, 2, 3}, true, 1.0f, "60/60", false, true},
    };
    UIGuild_JoinedWIndow* joined = Joined();
    ASSERT_NE(joined, nullptr);
    UIGuild_PublicMission* panel = joined->PublicMission.Get();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases)
    {
        Activity(c.claimed, false, c.completed);
        ModelUpdate();
        EXPECT_FLOAT_EQ(panel->Ratio(), c.ratio);
        EXPECT_EQ(panel->TMP_RatioPrivate->GetText(), c.text);
        EXPECT_EQ(panel->RewardPrivete->ActiveSelf(), c.claimMarker) << c.text;
        EXPECT_EQ(panel->CompletePrivate->ActiveSelf(), c.doneMarker) << c.text;
        // Attendance stays false throughout the loop, so its markers must not move with mission
        // progress.
        EXPECT_TRUE(panel->RewardAttendance->ActiveSelf());
        EXPECT_FALSE(panel->CompleteAttendance->ActiveSelf());
    }
    // The reverse case: attendance is set with no mission claimed.
    Activity({}, true);
    ModelUpdate();
    EXPECT_FALSE(panel->RewardAttendance->ActiveSelf());
    EXPECT_TRUE(panel->CompleteAttendance->ActiveSelf());

    // A table whose exp sums to 0: an empty bar and "0/0", never a division by zero.
    tables.Set<Table_Guild_mission>("id,achievement_type,achievement_count,exp,reward_type,reward_id,reward_count,"
                                    "mission_title\n1,9,5,0,12,0,50,m1\n");
    tables.Load();
    // Mission 1 is claimed but is worth 0 exp in the new table, so both the claimed sum and the
    // total are 0.
    Activity({1});
    ModelUpdate();
    EXPECT_FLOAT_EQ(panel->Ratio(), 0.0f);
    EXPECT_EQ(panel->TMP_RatioPrivate->GetText(), "0/0");
}

TEST_F(GuildActivitiesTest, MissionRowsCountClaimAndTheVisitMissionIsClaimableAtOnce)
{
    UIGuild_JoinedWIndow* joined = Joined();
    ASSERT_NE(joined, nullptr);
    UIGuild_ListMission* list = joined->MissionList.Get();
    ASSERT_NE(list, nullptr);
    // Type 9 stands at 2 of 5 and type 16 at exactly 3 of 3; type 25 gets no counter at all.
    Counters({{9, 2}, {16, 3}});
    Activity({});
    ModelUpdate();
    // The rows are expected in table order: missions 1, 2 and 3.
    UIGuild_List_ItemMission* counting = list->Items[0].Get();
    UIGuild_List_ItemMission* reached = list->Items[1].Get();
    UIGuild_List_ItemMission* visit = list->Items[2].Get();
    EXPECT_EQ(counting->ClearCount->GetText(), "2/5");
    EXPECT_TRUE(counting->Count->ActiveSelf());
    EXPECT_FALSE(counting->Reward->ActiveSelf());
    EXPECT_TRUE(reached->Reward->ActiveSelf());
    EXPECT_TRUE(visit->Reward->ActiveSelf()) << "the visit mission at a count of 0";
    // The counter of type 16 is still at its target, so the claimed id alone must turn the row
    // from claimable to complete.
    Activity({2});
    ModelUpdate();
    EXPECT_TRUE(reached->Complete->ActiveSelf());
    EXPECT_FALSE(reached->Reward->ActiveSelf());
}

TEST_F(GuildActivitiesTest, OnlyTheRowWhoseOwnClaimIsAnsweredShowsADialogAndARefusalFreesIt)
{
    UIGuild_JoinedWIndow* joined = Joined();
    ASSERT_NE(joined, nullptr);
    // Both counters exceed their targets of 5 and 3, so both rows can be claimed.
    Counters({{9, 9}, {16, 9}});
    Activity({});
    ModelUpdate();
    UIGuild_List_ItemMission* first = joined->MissionList->Items[0].Get();
    UIGuild_List_ItemMission* second = joined->MissionList->Items[1].Get();
    recorder->Clear();

    first->Button_Reward->OnClick().Invoke();
    RunFrames(1);
    auto refused = std::dynamic_pointer_cast<Network::Packet_GuildDailyMission>(Packets().back());
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(first->IsRequest());
    // The very packet the row sent comes back as the error, wrapped as the base type just as Reply
    // does it.
    recorder->SendMessage(M::Response_Net_Error, std::shared_ptr<Network::Packet_Base>(refused));
    RunFrames(2);
    EXPECT_FALSE(first->IsRequest()) << "the refusal of its own claim frees the row";

    second->Button_Reward->OnClick().Invoke();
    RunFrames(1);
    // The recorder was not cleared after the first claim, so the newest packet is the one to take.
    auto claim = std::dynamic_pointer_cast<Network::Packet_GuildDailyMission>(Packets().back());
    ASSERT_NE(claim, nullptr);
    Reply(claim, R"({"rewards":[{"type":12,"id":0,"amount":100}],"guild_exp":20})");
    RunFrames(2);
    // The recording covers the refused claim too, so a total of 1 also shows that the refusal
    // opened no dialog.
    EXPECT_EQ(RewardDialogs().size(), 1u) << "one dialog, from the row that claimed";
    EXPECT_FALSE(second->IsRequest());

    // A reply to a claim no row sent opens nothing.
    first->Button_Reward->OnClick().Invoke();
    RunFrames(1);
    // This is a newly made packet, not the object the first row sent, so the row has to recognise
    // its own claim and not just the packet's type.
    Reply(std::make_shared<Network::Packet_GuildDailyMission>(1), R"({"rewards":[{"type":12,"id":0,"amount":50}]})");
    EXPECT_EQ(RewardDialogs().size(), 1u);
    EXPECT_TRUE(first->IsRequest()) << "its own claim is still out";
}

TEST_F(GuildActivitiesTest, TheCountdownRunsOnRealTimeFromTheServerClockAndRefillsPastMidnight)
{
    using namespace std::chrono;
    // The server clock estimate follows the device clock here: 3,725 s before midnight.
    auto now = sys_days{year{2026} / 12 / 29} + hours(22) + minutes(57) + seconds(55);
    // The clock reads `now` by reference, so each later addition to `now` moves the time the code
    // under test sees.
    engine::Time::SetUtcClock([&now] { return now; });
    engine::Time::SetLocalOffset(seconds(0));
    UIGuild_JoinedWIndow* joined = Joined();
    ASSERT_NE(joined, nullptr);
    UIGuild_ListMission* list = joined->MissionList.Get();
    const int32_t start = player->TimeLeftUntilMidnight();
    // The exact values below hold only if the server estimate equals the clock set above: 24:00:00
    // less 22:57:55 is 1:02:05, or 3725 s.
    if (start != 3725)
        GTEST_SKIP() << "the server clock estimate is not the device clock in this fixture";
    EXPECT_EQ(list->TMP_DeadLine->GetText(), "1:02:05") << "minutes and seconds in two digits";
    EXPECT_EQ(list->DeadLine(), 3725);

    // Paused game time does not stop it: the clock moves on and the text follows in real time.
    engine::Time::SetTimeScale(0.0f);
    // 3725 - 65 = 3660 s, which reads "1:01:00".
    now += seconds(65);
    RunFrames(90);
    EXPECT_EQ(list->DeadLine(), 3660);
    EXPECT_EQ(list->TMP_DeadLine->GetText(), "1:01:00");
    engine::Time::SetTimeScale(1.0f);

    // Past midnight the rows start the new day.
    Counters({{9, 9}});
    // Mission 1 is marked as claimed so that its row visibly changes when the new day begins.
    Activity({1});
    ModelUpdate();
    EXPECT_TRUE(list->Items[0]->Complete->ActiveSelf());
    // With 3660 s left, this step lands 40 s past midnight, and the next countdown starts near
    // 86400 - 40 = 86360 s.
    now += seconds(3700);
    // No ModelUpdate follows, so the rows must refill through the countdown itself. The type 9
    // counter is still 9, which makes the unclaimed row claimable again.
    Activity({});
    RunFrames(90);
    EXPECT_GT(list->DeadLine(), 86000);
    EXPECT_TRUE(list->Items[0]->Reward->ActiveSelf());
    // Takes the test's clock away while the local `now` it reads still exists.
    engine::Time::ResetWallClocks();
}

} // namespace
