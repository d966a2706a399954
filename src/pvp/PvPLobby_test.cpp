// The arena lobby: the opponent refresh's price and guards, the result hooks, the standing
// panel's target and bar, the team summary's leader marks and the buttons' pushes.

#include <gtest/gtest.h>

#include "core/Msg_DeliveryData.h"
#include "game/GameDefine.h"
#include "engine/ui/Scrollbar.h"
#include "pvp/BattlePvPSeasonChecker.h"
#include "pvp/PvPFixture.h"
#include "pvp/UIPvP_Button_History.h"
#include "pvp/UIPvP_Button_PvPShop.h"
#include "pvp/UIPvP_Button_Ranking.h"
#include "pvp/UIPvP_Button_ReflashButton.h"
#include "pvp/UIPvP_Button_SeasonBuff.h"
#include "pvp/UIPvP_Button_TeamSetting.h"
#include "pvp/UIPvP_Button_WeeklyRewardInfo.h"
#include "pvp/UIPvP_TeamInfo.h"
#include "pvp/UIPvPInfoTeam.h"
#include "ui/NavigationTabs.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

using pvp_testing::Opponent;
using pvp_testing::PvPLobbyTest;
using Packet = Network::PacketID;

// Opens the arena lobby, presses its buttons or feeds it server replies, and compares the recorded
// messages and the widgets with what is expected. `arena` is the base record and `update` the one
// a reply brings, so a test sets `update` before it calls Reply. The recorder gathers messages
// until it is cleared, which is why most checks on exact lists follow a Clear.
class PvPLobbyScreenTest : public PvPLobbyTest
{
protected:
    // GameDefine is shared by the whole process, so the price is set for each test here and put
    // back to 0 in the destructor, where a failed ASSERT cannot skip it.
    PvPLobbyScreenTest() { GameDefine::Instance().ServerSetting.arena_matching_gold = 500; }
    ~PvPLobbyScreenTest() override { GameDefine::Instance().ServerSetting.arena_matching_gold = 0; }

    // Puts the day's count of drawn lists and the gold into the model and broadcasts them so that
    // the button shows the new price. The recorder is cleared last, so a test sees only what its
    // own press causes.
    void SetRefreshes(int32_t count, int32_t gold)
    {
        player->SetDailyArenaEnemyRefresh(count);
        player->SetGold(gold);
        user->BroadcastUpdate();
        RunFrames(2);
        recorder->Clear();
    }
};

TEST_F(PvPLobbyScreenTest, OpeningAsksForTheArenaAndAddsTheSeasonClock)
{
    Open();
    EXPECT_EQ(Requests(), std::vector<Packet>{Packet::ArenaUser});
    EXPECT_NE(lobby->GetComponent<BattlePvPSeasonChecker>(), nullptr);
}

TEST_F(PvPLobbyScreenTest, TheRefreshIsFreeForTwoListsThenCostsTheMatchingGoldPerListPastTheFirst)
{
    Open();
    // From the second drawn list on, the price is (count - 1) * 500: 0 at count 1, 500 at 2 and
    // 1,000 at 3. The pair 999 and 1000 pins the limit: one gold short sends nothing, the exact
    // price is enough.
    const struct
    {
        int32_t count;
        int32_t gold;
        bool free;
        std::string price;
        bool sent;
    } cases[] = {{0, 0, true, "", true}, {1, 0, true, "", true}, {2, 500, false, "500", true},
                 {3, 999, false, "1,000", false}, {3, 1000, false, "1,000", true}};
    for (const auto& c : cases)
    {
        SetRefreshes(c.count, c.gold);
        EXPECT_EQ(Shown("Free"), c.free) << c.count;
        EXPECT_EQ(Shown("Gold"), !c.free) << c.count;
        if (!c.free)
            EXPECT_EQ(TextOf("GoldValue"), c.price);
        Press("UIPvP_Button_ReflashButton");
        EXPECT_EQ(Requests().size(), c.sent ? 1u : 0u) << c.count << " with " << c.gold;
        // A press ends in either the request or the lack-of-gold dialog, so the two counts are
        // opposites.
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_LackGold), c.sent ? 0u : 1u) << c.count;
        RunFrames(130); // past the busy cover
    }
}

TEST_F(PvPLobbyScreenTest, ASecondRefreshWithinTwoRealSecondsIsIgnored)
{
    Open();
    SetRefreshes(0, 0);
    engine::Time::SetTimeScale(0.0f); // the cover runs in real time
    Press("UIPvP_Button_ReflashButton");
    RunFrames(30);
    Press("UIPvP_Button_ReflashButton");
    RunFrames(60);
    Press("UIPvP_Button_ReflashButton");
    // The presses after about 30 and 90 frames fall under the cover and send nothing. They must
    // not start it anew either: it is gone about 130 frames after the first press, though the last
    // ignored press was only 40 frames ago.
    EXPECT_EQ(Requests().size(), 1u);
    RunFrames(40);
    EXPECT_FALSE(Shown("UIPvP_Button_ReflashButton/Disable"));
    Press("UIPvP_Button_ReflashButton");
    EXPECT_EQ(Requests().size(), 2u);
    // The time scale is global and would otherwise stay at zero for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PvPLobbyScreenTest, HidingTheQuickResultAsksForTheArenaOnlyAfterTheLastOpenOpponent)
{
    // The last argument of Opponent marks a fought opponent, so cpu-1 is done and cpu-2 still
    // open.
    Open({Opponent("cpu-1", 100, "G", 1, 1), Opponent("cpu-2", 100)});
    recorder->Clear();
    Send(M::Event_UI_Hide, std::string(pvp_window::QuickResult));
    EXPECT_TRUE(Requests().empty()) << "cpu-2 is still open";
    // A copy of the base record with both opponents fought. The reply to a sweep brings it into
    // the model, so no opponent is open when the result screen hides the second time.
    update = std::make_shared<Network::ArenaUserInfo>(*arena);
    update->enemies = {Opponent("cpu-1", 100, "G", 1, 1), Opponent("cpu-2", 100, "G", 1, 1)};
    Reply<Network::Packet_ArenaBattleQuick>();
    // Removes whatever the reply itself caused, so the request below can only come from the hidden
    // result screen.
    recorder->Clear();
    Send(M::Event_UI_Hide, std::string(pvp_window::QuickResult));
    EXPECT_EQ(Requests(), std::vector<Packet>{Packet::ArenaUser});
}

TEST_F(PvPLobbyScreenTest, TheGradePopupShowsOnceOnOpeningAndTheWeeklyPopupWaitsForTheNextArenaReply)
{
    auto& store = UIStateInfoManager::Instance();
    // Both popups are due at once: the grade went from 1 to 2 and a season reward waits. The grade
    // popup takes the opening, and the weekly one needs an arena reply that comes while no grade
    // popup is up.
    store.SetInfo(Key::PvP_Result_PrevGrade, 1);
    store.SetInfo(Key::PvP_Result_CurrentGrade, 2);
    arena->season_reward_avail = true;
    Open();
    EXPECT_EQ(Pushed(), std::vector<std::string>{pvp_window::GradeResult});
    Reply<Network::Packet_ArenaUser>();
    // The recorder is not cleared between these steps, so a size that stays 1 means that nothing
    // was pushed since the opening.
    EXPECT_EQ(Pushed().size(), 1u) << "no weekly popup over the grade popup";
    Send(M::Event_UI_Hide, std::string(pvp_window::GradeResult));
    EXPECT_EQ(Pushed().size(), 1u) << "closing the grade popup offers nothing";
    Reply<Network::Packet_ArenaUser>();
    EXPECT_EQ(Pushed().back(), pvp_window::WeeklyResult);

    // Equal grades before and after: nothing is offered.
    store.SetInfo(Key::PvP_Result_PrevGrade, 2);
    recorder->Clear();
    Send(M::Event_UI_Hide, std::string(pvp_window::QuickResult));
    EXPECT_TRUE(Pushed().empty());
}

TEST_F(PvPLobbyScreenTest, TheStandingShowsPointsTowardsTheNextGradeAndAFullBarAtTheTop)
{
    // The text sets the rating against the next grade's threshold, the bar shows the way between
    // two thresholds. Grade 1 runs from 1000 to 1300, so 1150 gives 150 / 300 = 0.5, and 900 lies
    // below its start and is held at 0. The top grade has no next one: it keeps 1300 in the text
    // and a full bar.
    const struct
    {
        int32_t grade;
        int32_t rating;
        std::string points;
        float bar;
        size_t rewards;
    } cases[] = {{1, 1150, "1150 / 1300", 0.5f, 2}, {0, 500, "500 / 1000", 0.5f, 1}, {2, 1450, "1450 / 1300", 1.0f, 2},
                 {1, 900, "900 / 1300", 0.0f, 2}};
    Open();
    for (const auto& c : cases)
    {
        // Copied from the base record each time, so no case inherits the grade or rating of the
        // one before.
        update = std::make_shared<Network::ArenaUserInfo>(*arena);
        update->grade = c.grade;
        update->rating = c.rating;
        Reply<Network::Packet_ArenaUser>();
        EXPECT_EQ(TextOf("PvPPoint"), c.points);
        EXPECT_FLOAT_EQ(Part<engine::ui::Scrollbar>("PointBar")->Size(), c.bar) << c.grade;
        auto* panel = Part<UIPvPInfoTeam>("UIPvPInfoTeam");
        EXPECT_EQ(panel->MyRewardList().size(), c.rewards) << "entries of type 0 are left out";
        // Counts the visible slots apart from the list, since slots beyond the last reward must
        // hide when a case has fewer rewards.
        size_t shown = 0;
        for (const auto& slot : panel->MyRewards)
            shown += slot->GameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.rewards);
    }
    // Read after the loop, when the last case is on screen, which is of grade 1 too.
    EXPECT_EQ(TextOf("RankGrade"), "Silver") << "grade 1 of the first case";
}

TEST_F(PvPLobbyScreenTest, TheStandingShowsTheSeasonTimeFromTheClock)
{
    Open();
    Reply<Network::Packet_ArenaUser>();
    RunFrames(3);
    EXPECT_EQ(TextOf("RemainTime"), "20d 12h 0m");
    EXPECT_FALSE(Shown("SeasonEndButton"));
}

TEST_F(PvPLobbyScreenTest, TheLeaderMarkFollowsEachTeamsOwnLeader)
{
    Open();
    Reply<Network::Packet_ArenaUser>();
    // Both teams hold heroines 1 and 2 but have different leaders, so marks taken from one team's
    // leader for both would show up in a wrong slot.
    auto* teams = lobby->GetComponentInChildren<UIPvP_TeamInfo>(true);
    ASSERT_NE(teams, nullptr);
    const auto mark = [](const engine::Ref<UICommonCharacterSlot>& slot) { return slot->LeaderMark->ActiveSelf(); };
    // Attack: 1 (leader), 2. Defence: 2 (leader), 1.
    EXPECT_TRUE(mark(teams->AttackTeam[0]));
    EXPECT_FALSE(mark(teams->AttackTeam[1]));
    EXPECT_TRUE(mark(teams->DefenseTeam[0]));
    EXPECT_FALSE(mark(teams->DefenseTeam[1])) << "heroine 1 leads the attack only";
}

TEST_F(PvPLobbyScreenTest, TheButtonsPushTheirScreens)
{
    Open();
    // `after` is the message delivered once the screen is pushed, and None means that the push
    // goes alone. The team editor is such a case: it gets its model through UIStateInfoManager, as
    // the last check of the test shows.
    const struct
    {
        const char* button;
        std::string pushed;
        MessageID after;
    } cases[] = {{"UIPvP_Button_TeamSetting", pvp_window::TeamEditor, MessageID::None},
                 {"UIPvP_Button_Ranking", pvp_window::Ranking, MessageID::Event_PvP_RankingWindow_Set},
                 {"UIPvP_Button_History", pvp_window::History, MessageID::Event_PvP_SetHistory},
                 {"UIPvP_Button_PvPShop", pvp_window::Shop, MessageID::Event_Shop_Popup_Set_Type},
                 {"UIPvP_Button_SeasonBuff", pvp_window::SeasonBuff, MessageID::None},
                 {"UIPvP_Button_WeeklyRewardInfo", pvp_window::WeeklyCompensation, MessageID::None}};
    for (const auto& c : cases)
    {
        recorder->Clear();
        Press(c.button);
        EXPECT_EQ(Pushed(), std::vector<std::string>{c.pushed}) << c.button;
        const auto deliveries = recorder->Count(M::Call_UI_MessageAfterPush);
        EXPECT_EQ(deliveries, c.after == MessageID::None ? 0u : 1u) << c.button;
        for (const auto& m : recorder->Messages())
            if (auto delivery = m.data.As<Msg_DeliveryData>())
            {
                // Checks whatever delivery was recorded; that there is exactly one where one is
                // due follows from the count above.
                EXPECT_EQ(delivery->SendMessageID, c.after);
                if (c.after == MessageID::Event_Shop_Popup_Set_Type)
                    EXPECT_EQ(*delivery->SendMessageData.As<UIShopTradeType>(), UIShopTradeType::Arena);
            }
        RunFrames(30);
    }
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::TeamUI_PvP_Data).As<Data_PvP>(), player->PvPData())
        << "the editor edits the arena model";
}

} // namespace
