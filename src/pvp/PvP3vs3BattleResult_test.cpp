// The group arena result: the completion of a match from the kept round state (rounds won,
// summed play time, the round records as one JSON array), the score line, the round marks,
// a failed completion, the revenge's checks, the round banner in the battle, the grade popup's
// best-grade diamonds and the weekly popup's granted rewards.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "records/Msg_BattleStaistics.h"
#include "records/Msg_BattleStageReady.h"
#include "core/Msg_Popup.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "core/Msg_DeliveryData.h"
#include "net/Packet_GroupArenaBattleComplete.h"
#include "net/Packet_GroupArenaGradeReward.h"
#include "net/Packet_GroupArenaRevenge.h"
#include "pvp/PvP3vs3Fixture.h"
#include "pvp/UIPvP3vs3BattleResult.h"
#include "pvp/UIPvP3vs3BattleResult_Button_Revenge.h"
#include "pvp/UIPvP3vs3BattleResultInfo.h"
#include "pvp/UIPvP3vs3BattleResultSuccess.h"
#include "pvp/UIPvP3vs3BattleResultTeamInfo.h"
#include "pvp/UIPvP3vs3BattleResultWeekly.h"
#include "pvp/UIPvP3vs3BattleWinInfo.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

using pvp3vs3_testing::GroupArenaTest;
using Key = UIStateInfoManager::Key;
using StaisticsList = std::vector<std::shared_ptr<Msg_BattleStaistics>>;

// Plays the group arena's result screens, round banner and popups from their templates, with the
// server's replies made up by the tests. KeepRounds puts the round state into the process-wide
// UIStateInfoManager, and OpenResult creates the screen and sends it the player and the result
// record. The screen then sends a completion packet, which Completion finds on the recorded bus; a
// test fills in its response and sends the same packet back as the reply. Since the store outlives
// each screen, the keys for an unfought round or an unpaid reward have to be removed, not just
// left alone.
std::shared_ptr<Msg_BattleStaistics> Round(int32_t seconds, bool win)
{
    auto record = std::make_shared<Msg_BattleStaistics>();
    record->Time = seconds;
    record->IsWin = win;
    return record;
}

// Holds a player with group arena data, an opponent called "rival" and a recorder for what the
// screens send out. Messages to the screens go through `recorder3`, while `bus` only listens.
class PvP3vs3BattleResultTest : public GroupArenaTest
{
protected:
    PvP3vs3BattleResultTest()
    {
        // The score line is built from this text, so the expected "Score : 1200 (+15)" depends on
        // it.
        UseTexts({{"KO", "ui_score\tScore\nui_game_error\tSomething went wrong\n"}});
        bus = Record({M::Request_Net_Packet, M::Call_Popup_ShowDialog_Error, M::Call_Popup_ShowDialog_YesNo,
                      M::Call_Popup_ShowDialog_LackPvP3vs3Ticket, M::Call_Popup_ShowDialog_LackDiamond,
                      M::Call_UI_Push, M::Call_Scene_Load});
        player = builder.Build();
        player->SetPvP3vs3Info(group);
        user->User = player;
        opponent = std::make_shared<Data_PvPEnemy>(pvp3vs3_testing::Opponent("rival"));
    }
    ~PvP3vs3BattleResultTest() override
    {
        // The store is a singleton, so round state left in it would reach the next test.
        auto& store = UIStateInfoManager::Instance();
        for (Key key : {Key::PvP3vs3_Play, Key::PvP3vs3_Result_1, Key::PvP3vs3_Result_2, Key::PvP3vs3_Result_3,
                        Key::PvP3vs3_PlayTime, Key::PvP3vs3_Staistics, Key::PvP3vs3_Result_GradeReward})
            store.Remove(key);
    }

    /// The round state as the battle scene leaves it: the outcomes of the rounds fought (the
    /// others absent), their summed seconds and the records.
    void KeepRounds(const std::vector<bool>& fought, int32_t seconds, std::shared_ptr<StaisticsList> records)
    {
        auto& store = UIStateInfoManager::Instance();
        const Key keys[] = {Key::PvP3vs3_Result_1, Key::PvP3vs3_Result_2, Key::PvP3vs3_Result_3};
        // An absent key means the round was not fought. All three go first, or a result from an
        // earlier case would survive when fewer rounds are kept.
        for (Key key : keys)
            store.Remove(key);
        // `fought` may have at most three entries, one for each key. The cast turns the proxy that
        // vector<bool> returns into a real bool, so the payload holds the type its readers ask
        // for.
        for (size_t i = 0; i < fought.size(); ++i)
            store.SetInfo(keys[i], engine::Payload(static_cast<bool>(fought[i])));
        // The number of rounds fought, which is also the zero-based index of the round to come:
        // {true, false} stores 2.
        store.SetInfo(Key::PvP3vs3_Play, engine::Payload(static_cast<int32_t>(fought.size())));
        store.SetInfo(Key::PvP3vs3_PlayTime, engine::Payload(seconds));
        if (records)
            store.SetInfo(Key::PvP3vs3_Staistics, engine::Payload(records));
        else
            store.Remove(Key::PvP3vs3_Staistics);
    }
    /// The screen the battle scene pushes for `wins`, with its result record.
    void OpenResult(int32_t wins)
    {
        // Set before the screen opens, because the completion carries this token and is sent as
        // soon as the result record arrives.
        player->PvP3vs3Data()->Token = "tok";
        // Two of three rounds win the match, so 2 and 3 open the success screen and 0 and 1 the
        // failure screen.
        screen = engine::Templates::Instantiate(
            wins >= 2 ? "UI/UIPvP3vs3BattleResult_Success" : "UI/UIPvP3vs3BattleResult_Failure", Parent());
        ASSERT_NE(screen, nullptr);
        // Delivered at once, ahead of the queued result record, so the screen already has its
        // player when the result comes in.
        recorder3->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
        RunFrames(1);
        auto info = std::make_shared<Msg_PvPBattleResultInfo>();
        info->PvP3vs3 = true;
        info->EnemyUserID = "rival";
        info->PvPData3vs3 = player->PvP3vs3Data();
        info->PvPEnemyData = opponent;
        info->PvP3vs3WinCount = wins;
        info->Win = wins >= 2;
        recorder3->SendMessage(M::Event_PvPBattle_GameResult_Info, engine::Payload(info));
        RunFrames(2);
    }
    // Returns the first completion on the bus, or null. A test that opens several screens has to
    // clear the bus in between, or it gets the packet of an earlier screen.
    std::shared_ptr<Network::Packet_GroupArenaBattleComplete> Completion() const
    {
        for (const auto& m : bus->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto p = std::dynamic_pointer_cast<Network::Packet_GroupArenaBattleComplete>(
                        m.data.As<Network::Packet_Base>()))
                    return p;
        return nullptr;
    }
    /// Which marks are up (the window itself waits for the reply).
    std::vector<bool> Marks(bool wins) const
    {
        // The search includes inactive objects, as the window stays hidden until the reply.
        // ActiveSelf gives each mark's own state whatever its parents are.
        auto* marks = screen->GetComponentInChildren<UIPvP3vs3BattleResultTeamInfo>(true);
        std::vector<bool> out;
        for (const auto& mark : wins ? marks->Wins : marks->Loses)
            out.push_back(mark->ActiveSelf());
        return out;
    }

    BusRecorder* bus = nullptr;
    std::shared_ptr<Data_PvPEnemy> opponent;
    engine::GameObject* screen = nullptr;
};

TEST_F(PvP3vs3BattleResultTest, TheMatchIsReportedFromTheKeptRoundsAndMarkedRoundByRound)
{
    // `fought` holds only the rounds played, while `won` has three entries, with false for a round
    // that never took place.
    const struct Case
    {
        const char* what;
        std::vector<bool> fought;
        int32_t seconds;
        int32_t wins;
        const char* screenName;
        std::vector<bool> won;
    } cases[] = {
        {"three won", {true, true, true}, 120, 3, "UIPvP3vs3BattleResult_Success", {true, true, true}},
        {"two won", {true, false, true}, 130, 2, "UIPvP3vs3BattleResult_Success", {true, false, true}},
        {"one won", {false, true, false}, 140, 1, "UIPvP3vs3BattleResult_Failure", {false, true, false}},
        {"none won", {false, false, false}, 150, 0, "UIPvP3vs3BattleResult_Failure", {false, false, false}},
        // Quit 15 s into round 2 after winning round 1 (40 s): the third round is an empty record.
        {"quit in round 2", {true, false}, 55, 1, "UIPvP3vs3BattleResult_Failure", {true, false, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto records = std::make_shared<StaisticsList>();
        // Each full round counts 40 s, and the broken-off second round 15 s. In "two won" the
        // records add up to 120 s while the kept play time is 130, so the expected 130 can only
        // come from the kept value.
        for (size_t i = 0; i < c.fought.size(); ++i)
            records->push_back(Round(c.fought.size() == 2 ? (i == 0 ? 40 : 15) : 40, c.fought[i]));
        // A match broken off early still reports three records; the ones added here have zero time
        // and count as not won.
        while (records->size() < 3)
            records->push_back(Round(0, false));
        KeepRounds(c.fought, c.seconds, records);
        bus->Clear();
        OpenResult(c.wins);
        EXPECT_NE(screen->GetComponent<UIPvP3vs3BattleResultBase>(), nullptr);
        EXPECT_EQ(c.wins >= 2, screen->GetComponent<UIPvP3vs3BattleResultSuccess>() != nullptr) << c.screenName;
        const auto completion = Completion();
        ASSERT_NE(completion, nullptr);
        const auto request = completion->RequestData();
        EXPECT_EQ(request->star, c.wins);
        EXPECT_EQ(request->playtime, c.seconds) << "the sum over the rounds";
        EXPECT_EQ(request->token, "tok");
        // The round records travel as JSON text inside a string field of the request, so they are
        // parsed a second time here.
        const auto custom = nlohmann::json::parse(request->custom);
        ASSERT_TRUE(custom.is_array());
        ASSERT_EQ(custom.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(custom[i]["IsWin"], i < c.fought.size() && c.fought[i]) << i;
        if (c.fought.size() == 2)
            EXPECT_EQ(custom[2]["Time"], 0);
        EXPECT_EQ(Marks(true), c.won);
        // The loss marks are the exact opposite of the win marks, so an unfought round counts as
        // lost: quitting in round 2 after one win gives {false, true, true}.
        std::vector<bool> lost;
        for (bool w : c.won)
            lost.push_back(!w);
        EXPECT_EQ(Marks(false), lost);
        // Removed before the next case, or the old screen would still be there to receive the next
        // result record.
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(PvP3vs3BattleResultTest, AMissingListAndPlayTimeSendTheWritersAbsentValueAndZero)
{
    // Keeps no record list, and the next line also removes the play time that KeepRounds stored as
    // 0, so the expected 0 stands for an absent key. The absent list is written as the JSON word
    // null, not as an empty array.
    KeepRounds({true, true}, 0, nullptr);
    UIStateInfoManager::Instance().Remove(Key::PvP3vs3_PlayTime);
    OpenResult(2);
    const auto completion = Completion();
    ASSERT_NE(completion, nullptr);
    EXPECT_EQ(completion->RequestData()->custom, "null");
    EXPECT_EQ(completion->RequestData()->playtime, 0);
}

TEST_F(PvP3vs3BattleResultTest, TheScoreLineAndTheWindowWaitForTheReplyAndAFailureStillLeadsOn)
{
    // `inc` is the rating change in the reply, or nothing if the reply leaves it out. The plus
    // sign follows the win and not the number: a win without a change still shows "(+)", a defeat
    // without one shows "()", and -8 brings its own sign.
    const struct Case
    {
        int32_t wins;
        std::optional<int32_t> inc;
        bool fails;
        const char* score;
    } cases[] = {
        {2, 15, false, "Score : 1200 (+15)"},
        {1, -8, false, "Score : 1200 (-8)"},
        {3, std::nullopt, false, "Score : 1200 (+)"},
        {0, std::nullopt, false, "Score : 1200 ()"},
        {2, 15, true, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.score);
        // The list is present but empty. The kept rounds stay the same in every case; the screen
        // and the sign follow the win count passed to OpenResult.
        KeepRounds({true, true, false}, 90, std::make_shared<StaisticsList>());
        OpenResult(c.wins);
        EXPECT_FALSE(ShownIn(screen, "Window"));
        const auto completion = Completion();
        ASSERT_NE(completion, nullptr);
        // With a change of 15 the text becomes {"inc_rating": 15,"group_pvp_user": {"rating":
        // 1200}}; without one the object starts directly at group_pvp_user.
        ASSERT_TRUE(completion->SetResponseJsonText(
            (c.inc ? R"({"inc_rating": )" + std::to_string(*c.inc) + "," : std::string("{")) +
            R"("group_pvp_user": {"rating": 1200}})"));
        bus->Clear();
        // The failing case sends a packet with the same filled body under the error id. The score
        // stays empty, so the id decides and not the content, yet the window and the lobby button
        // must still appear or the player would be stuck.
        recorder3->SendMessage(c.fails ? M::Response_Net_Error : M::Response_Net_Packet,
                               engine::Payload(std::shared_ptr<Network::Packet_Base>(completion)));
        RunFrames(4);
        EXPECT_TRUE(ShownIn(screen, "Window"));
        EXPECT_TRUE(ShownIn(screen, "BottomInfo/LobbyButton")) << "the way back to the lobby";
        EXPECT_EQ(TextIn(screen, "Score"), c.score);
        Click(screen, "LobbyButton");
        EXPECT_EQ(bus->Count(M::Call_Scene_Load), 1u);
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(PvP3vs3BattleResultTest, RevengeChecksItsPricesAndAMissingOpponentIsTold)
{
    // A reference into the global settings: writing to it changes the price for everything in the
    // process, so the old value is put back at the end.
    auto& price = GameDefine::Instance().ServerSetting.arena_revenge_cash;
    const auto oldPrice = price;
    price = 50;
    KeepRounds({false, false, false}, 90, std::make_shared<StaisticsList>());
    OpenResult(0);
    auto* revenge = screen->GetComponentInChildren<UIPvP3vs3BattleResult_Button_Revenge>(true);
    ASSERT_NE(revenge, nullptr);
    // Each case falls short of one price only: 49 diamonds are one below the 50 asked, and in the
    // second case 50 are enough but there is no ticket.
    const struct Case
    {
        int32_t diamonds, tickets;
        MessageID dialog;
    } cases[] = {{49, 1, M::Call_Popup_ShowDialog_LackDiamond}, {50, 0, M::Call_Popup_ShowDialog_LackPvP3vs3Ticket}};
    for (const Case& c : cases)
    {
        player->SetDiamond(c.diamonds);
        player->SetPvP3vs3Ticket(c.tickets);
        bus->Clear();
        revenge->Confirm();
        // Compares the whole list of recorded ids, so it also proves that no packet went out along
        // with the dialog.
        EXPECT_EQ(bus->Ids(), std::vector<MessageID>{c.dialog});
    }
    // Exactly the price and a single ticket are enough, which fixes both limits as inclusive.
    player->SetDiamond(50);
    player->SetPvP3vs3Ticket(1);
    bus->Clear();
    revenge->Confirm();
    RunFrames(1);
    std::shared_ptr<Network::Packet_GroupArenaRevenge> packet;
    for (const auto& m : bus->Messages())
        if (m.id == M::Request_Net_Packet)
            packet = std::dynamic_pointer_cast<Network::Packet_GroupArenaRevenge>(m.data.As<Network::Packet_Base>());
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->RequestData()->enemy_id, "rival");
    // The refreshed list lost the opponent.
    player->PvP3vs3Data()->Enemies.clear();
    // The reply itself succeeds, but "rival" is no longer in the list, so an error dialog has to
    // come up and no further screen may be pushed.
    recorder3->SendMessage(M::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
    RunFrames(2);
    EXPECT_EQ(bus->Count(M::Call_Popup_ShowDialog_Error), 1u);
    EXPECT_EQ(bus->Count(M::Call_UI_Push), 0u);
    price = oldPrice;
}

TEST_F(PvP3vs3BattleResultTest, TheBannerMarksTheRoundsAlreadyFought)
{
    engine::GameObject* banner = engine::Templates::Instantiate("UI/UIPvP3vs3BattleWinInfo", Parent());
    ASSERT_NE(banner, nullptr);
    auto* info = banner->GetComponent<UIPvP3vs3BattleWinInfo>();
    const auto marks = [](const std::vector<engine::Ref<engine::GameObject>>& list) {
        std::vector<bool> out;
        for (const auto& m : list)
            out.push_back(m->ActiveSelf());
        return out;
    };
    auto ready = std::make_shared<Msg_BattlePvPReady>();
    ready->PvP3vs3 = true;
    const struct Case
    {
        int32_t round;
        std::vector<bool> ally, enemy;
    } cases[] = {
        {0, {false, false, false}, {false, false, false}},
        {1, {true, false, false}, {false, false, false}},
        {2, {true, false, false}, {false, true, false}},
    };
    // Both results stay in the store for all cases, and only the round number changes in the loop.
    // A result is marked only once its round lies behind the current one, so round 0 shows nothing
    // although two results are kept.
    KeepRounds({true, false}, 0, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.round);
        // At round 2 the first mark is the player's and the second the opponent's. Each mark keeps
        // the place of its round and does not move up to fill a gap.
        UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Play, engine::Payload(c.round));
        recorder3->SendMessage(M::Call_PvPBattle_Ready, engine::Payload(ready));
        RunFrames(1);
        EXPECT_TRUE(info->Window->ActiveSelf());
        EXPECT_EQ(marks(info->AllyWins), c.ally);
        EXPECT_EQ(marks(info->EnemyWins), c.enemy);
    }
    // The same message object is sent again with the flag cleared, which must close the window
    // that the loop left open.
    ready->PvP3vs3 = false;
    recorder3->SendMessage(M::Call_PvPBattle_Ready, engine::Payload(ready));
    RunFrames(1);
    EXPECT_FALSE(info->Window->ActiveSelf()) << "a 1v1 battle has no rounds";
}

TEST_F(PvP3vs3BattleResultTest, TheGradePopupShowsTheBestGradeDiamondsWhenTheLastCompletionPaidThem)
{
    auto& store = UIStateInfoManager::Instance();
    store.SetInfo(Key::PvP3vs3_Result_PrevGrade, engine::Payload(int32_t{20}));
    store.SetInfo(Key::PvP3vs3_Result_CurrentGrade, engine::Payload(int32_t{21}));
    // The paid case runs first, so the second also shows that removing the key is enough to bring
    // the plain popup back. The grades stay at 20 and 21, which is why GradeUp is expected in
    // both.
    for (const int32_t diamonds : {300, 0})
    {
        SCOPED_TRACE(diamonds);
        if (diamonds > 0)
            store.SetInfo(Key::PvP3vs3_Result_GradeReward, engine::Payload(diamonds));
        else
            store.Remove(Key::PvP3vs3_Result_GradeReward);
        engine::GameObject* popup = engine::Templates::Instantiate("UI/UIPvP3vs3BattleResult_Info", Parent());
        RunFrames(2);
        auto* info = popup->GetComponent<UIPvP3vs3BattleResultInfo>();
        // The reward line and the grade text take turns: one is shown exactly when the other is
        // not.
        EXPECT_EQ(info->GradeReward->ActiveSelf(), diamonds > 0);
        EXPECT_EQ(info->GradeUpInfo->ActiveSelf(), diamonds == 0);
        if (diamonds > 0)
            EXPECT_EQ(info->GradeItem->Count->GetText(), "300");
        EXPECT_TRUE(info->GradeUp->ActiveSelf());
        engine::GameObject::Destroy(popup);
        RunFrames(1);
    }
}

TEST_F(PvP3vs3BattleResultTest, TheWeeklyPopupClaimsAndShowsWhatTheServerGranted)
{
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UIPvP3vs3BattleResult_Weekly", Parent());
    RunFrames(1);
    auto* weekly = popup->GetComponent<UIPvP3vs3BattleResultWeekly>();
    // Both numbers have four digits, so the texts below also check the thousands separator.
    player->PvP3vs3Data()->WeeklyRank = 1234;
    player->PvP3vs3Data()->WeeklyRating = 1500;
    recorder3->SendMessage(M::Call_PvP3vs3_SetWeeklyResultInfo, engine::Payload(player->PvP3vs3Data()));
    RunFrames(2);
    EXPECT_EQ(weekly->Ranking->GetText(), "1,234");
    EXPECT_EQ(weekly->Score->GetText(), "1,500");
    // Opening the popup with its data sends the claim without any click; the loop picks that
    // packet out of the bus to answer it.
    std::shared_ptr<Network::Packet_GroupArenaGradeReward> claim;
    for (const auto& m : bus->Messages())
        if (m.id == M::Request_Net_Packet)
            claim = std::dynamic_pointer_cast<Network::Packet_GroupArenaGradeReward>(m.data.As<Network::Packet_Base>());
    ASSERT_NE(claim, nullptr);
    // The hidden sample cell lies outside `Rewards`, so it does not count here even though
    // inactive objects are included.
    EXPECT_EQ(weekly->Rewards->GetComponentsInChildren<UICommonRewardSlot>(true).size(), 0u) << "nothing before the reply";
    ASSERT_TRUE(claim->SetResponseJsonText(
        R"({"rewards":[{"type":2,"id":0,"amount":500},{"type":1,"id":0,"amount":30}]})"));
    recorder3->SendMessage(M::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(claim)));
    RunFrames(2);
    // One cell is made for each granted reward in the order of the reply, so the first shows 500.
    const auto cells = weekly->Rewards->GetComponentsInChildren<UICommonRewardSlot>(true);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Count->GetText(), "500");
}

} // namespace
