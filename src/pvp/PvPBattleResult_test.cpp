// The 1v1 results: the completion's claims and statistics text, the rating line, the reply
// without a change, the completion that fails, the sweep form, the event mark, OK's first
// click, revenge and its missing opponent, the grade popup and the weekly popup.

#include <gtest/gtest.h>

#include <utility>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_PvPBattleQuickGameResultInfo.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "core/SceneName.h"
#include "core/Test_Manager.h"
#include "game/GameDefine.h"
#include "model/EventController.h"
#include "net/Packet_ArenaBattleComplete.h"
#include "net/Packet_ArenaBattleRevenge.h"
#include "pvp/PvPBattleFixture.h"
#include "pvp/UIPvPBattleResult.h"
#include "pvp/UIPvPBattleResult_Button_Ok.h"
#include "pvp/UIPvPBattleResult_Button_Revenge.h"
#include "pvp/UIPvPBattleResultInfo.h"
#include "pvp/UIPvPBattleResultUserInfo.h"
#include "pvp/UIPvPBattleResultWeekly.h"
#include "stage/UICommonBattleResultCharacterInfos.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

using namespace pvp_testing;
using Packet = Network::PacketID;

// Drives a result screen the way the game does, through bus messages, and checks what the screen
// sends back and shows. The usual order is OpenResult, Statistics, CompletionReply: the statistics
// answer makes the screen post its completion, and only then is there a packet to reply to.
class PvPBattleResultTest : public PvPLobbyTest
{
protected:
    PvPBattleResultTest()
    {
        // The messages the tests look up later. An expectation of zero, such as no scene load
        // after a sweep, carries weight only for an id that is recorded here.
        bus = Record({M::Request_Net_Packet, M::Request_BattleStaistics_JsonInfo, M::Request_GameEvent_List,
                      M::Call_UI_Push, M::Call_UI_Pop, M::Call_UI_MessageAfterPush, M::Call_Scene_Load,
                      M::Call_Scene_MesssageAfterLoad, M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock,
                      M::Call_Popup_ShowDialog_YesNo, M::Call_Popup_ShowDialog_LackDiamond,
                      M::Call_Popup_ShowDialog_LackPvPTicket, M::Call_Popup_ShowDialog_Error});
        // A price of 50 puts the limit between the 49 and 50 diamonds that the revenge cases use.
        GameDefine::Instance().ServerSetting.arena_revenge_cash = 50;
        // The lobby's grades, and grade 3 with three rewards.
        tables.Set<Table_Pvp_reward>(
            "index,rank_resource,rank_name,need_pp,reward_type_1,reward_id_1,reward_count_1,reward_type_2,"
            "reward_id_2,reward_count_2,reward_type_3,reward_id_3,reward_count_3,reward_type_6,reward_id_6,"
            "reward_count_6\n"
            "0,icon_grade_0,rank_0,0,2,0,100,0,0,0,0,0,0,0,0,0\n"
            "1,icon_grade_1,rank_1,1000,2,0,200,0,0,0,1,0,30,0,0,0\n"
            "2,icon_grade_2,rank_2,1300,2,0,300,1,0,50,0,0,0,0,0,0\n"
            "3,icon_grade_3,rank_3,1600,2,0,400,0,0,0,1,0,60,3,0,5\n");
        tables.Load();
    }
    // The settings object is a singleton that outlives the test, so a price left at 50 would carry
    // over into whatever test runs next.
    ~PvPBattleResultTest() override { GameDefine::Instance().ServerSetting.arena_revenge_cash = 0; }

    /// The screen `name` as the battle scene pushes it, with its result record.
    void OpenResult(const char* name, bool win, int32_t playSecond = 42)
    {
        // Has to come first, because the lines below already use the player.
        Open();
        // Set before the completion is built, since the request is expected to carry this token.
        player->PvPData()->Token = "tok-7";
        screenObject = engine::Templates::Instantiate(std::string("UI/") + name, canvasObject);
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, so a
        // failure here can be followed by further ones that have the same cause.
        ASSERT_NE(screenObject, nullptr);
        screen = screenObject->GetComponent<UIPvPBattleResultBase>();
        recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
        // Lets the screen start before its result arrives. The opposite order is covered by the
        // last part of the test harness case.
        RunFrames(1);
        auto info = std::make_shared<Msg_PvPBattleResultInfo>();
        info->EnemyUserID = "rival";
        info->PvPData = player->PvPData();
        info->PlaySecond = playSecond;
        info->Win = win;
        recorder->SendMessage(M::Event_PvPBattle_GameResult_Info, engine::Payload(info));
        RunFrames(2);
    }
    // Plays the answer to the screen's statistics request. Outside test mode this is what makes
    // the screen post its completion, so it has to run before CompletionReply.
    void Statistics(std::string json)
    {
        recorder->SendMessage(M::Response_BattleStaistics_JsonInfo, engine::Payload(std::move(json)));
        RunFrames(2);
    }
    // Picks the packets with this id out of the recorded network requests, oldest first. It sees
    // what was recorded since the last Clear, so a test that loops over cases has to clear between
    // them to count for one case.
    std::vector<std::shared_ptr<Network::Packet_Base>> Sent(Packet id) const
    {
        std::vector<std::shared_ptr<Network::Packet_Base>> out;
        for (const auto& m : bus->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto p = m.data.As<Network::Packet_Base>(); p && p->PacketID == id)
                    out.push_back(p);
        return out;
    }
    /// The reply to the completion, after the model took `rating`.
    void CompletionReply(std::optional<int32_t> inc, int32_t rating)
    {
        // The rating goes into the model before the reply is sent, because the reply brings only
        // the change. With 12 and 1520 the line reads "1,520 (+12)": 1,520 comes from the model
        // and +12 from the reply.
        player->PvPData()->Rating = rating;
        // The reply has to carry the very packet the screen sent. A different packet of the same
        // type is not taken as its own, as the failure test shows.
        const auto packet = screen->Completion();
        ASSERT_NE(packet, nullptr);
        // With no change given the reply is an empty object, so the inc_rating key is absent
        // rather than zero.
        packet->SetResponseJsonText(inc ? R"({"inc_rating": )" + std::to_string(*inc) + "}" : std::string("{}"));
        recorder->SendMessage(M::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
        RunFrames(3);
    }
    // False both when no child has this name and when it is hidden. A button that is active itself
    // inside a hidden window also counts as off.
    bool On(const char* name) const
    {
        const engine::GameObject* o = screenObject->FindInChildren(name);
        return o != nullptr && o->ActiveInHierarchy();
    }
    std::string RankScore() const { return screen->BattleResultUserInfo->RankScore->GetText(); }
    // Fires the button's click event directly, so the position of the pointer and anything lying
    // over the button play no part.
    void ClickIn(engine::GameObject* root, const char* name)
    {
        auto* button = root->FindInChildren(name)->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().Invoke();
        RunFrames(2);
    }
    // Builds an event whose window is either a month long or a single day. The month has to cover
    // the present time the test runs under, and the day has to have ended before it.
    static EventController::GameEventInfo GameEvent(int type, bool running)
    {
        EventController::GameEventInfo e;
        e.EventInfo.type = type;
        e.EventInfo.from = running ? "2026-06-01T00:00:00Z" : "2026-05-01T00:00:00Z";
        e.EventInfo.until = running ? "2026-07-01T00:00:00Z" : "2026-05-02T00:00:00Z";
        return e;
    }

    BusRecorder* bus = nullptr;
    // Destroying the object does not reset this pointer or the one below. A test that opens
    // another screen has to assign both anew before it uses them.
    engine::GameObject* screenObject = nullptr;
    UIPvPBattleResultBase* screen = nullptr;
};

// Runs a win and a loss through the same steps. The two differ in the screen and in the star they
// claim, 1 for the win and 0 for the loss.
TEST_F(PvPBattleResultTest, TheCompletionCarriesTheClaimsTheTokenAndTheStatisticsAsTheyCame)
{
    struct Case
    {
        const char* screen;
        bool win;
        int32_t star;
    };
    // Quotes, escapes and text beyond ASCII stay byte for byte.
    const std::string json = R"({"AllyTeam":{"Name":"\"Ä\" 名"},"EnermyTeam":{},"Time":12.5,"IsWin":true} )";
    for (const Case& c : {Case{"UIPvPBattleResult_Success", true, 1}, Case{"UIPvPBattleResult_Failure", false, 0}})
    {
        // The screen of the previous round has to go first. Left alive, it would hear the second
        // round's messages too and could add to the counts of exactly one.
        if (screenObject != nullptr)
            engine::GameObject::Destroy(screenObject);
        // Starts the counts anew, so each expectation of one request holds for one screen.
        bus->Clear();
        // 17 seconds instead of the default 42, so the playtime check below cannot pass on the
        // default.
        OpenResult(c.screen, c.win, 17);
        EXPECT_EQ(bus->Count(M::Request_BattleStaistics_JsonInfo), 1u) << c.screen;
        EXPECT_EQ(bus->Count(M::Request_GameEvent_List), 1u) << c.screen;
        EXPECT_FALSE(screen->Window->ActiveSelf()) << "hidden until the reply";
        Statistics(json);
        Statistics(json); // a second answer posts nothing more
        const auto sent = Sent(Packet::ArenaBattleComplete);
        ASSERT_EQ(sent.size(), 1u) << c.screen;
        const auto request = std::dynamic_pointer_cast<Network::Packet_ArenaBattleComplete>(sent[0])->RequestData();
        EXPECT_EQ(request->star, c.star) << c.screen;
        EXPECT_EQ(request->playtime, 17);
        EXPECT_EQ(request->token, "tok-7");
        // The blank after the closing brace belongs to the text as well, so a screen that parsed
        // the JSON and wrote it out again would fail here.
        EXPECT_EQ(request->custom, json);
    }
}

// Checks the text function on its own first, then the whole way from the model and the reply to
// the label on the screen.
TEST_F(PvPBattleResultTest, TheRatingLineReadsTheModelAndTheChange)
{
    struct Case
    {
        int32_t rating;
        int32_t change;
        const char* text;
    };
    // Thousands are grouped, a gain gets a plus sign, a loss keeps its minus and zero stands
    // without a sign.
    for (const Case& c : {Case{1520, 12, "1,520 (+12)"}, Case{1500, -8, "1,500 (-8)"}, Case{1500, 0, "1,500 (0)"},
                          Case{1500, 1, "1,500 (+1)"}})
        EXPECT_EQ(UIPvPBattleResultUserInfo::RatingText(c.rating, c.change), c.text);

    OpenResult("UIPvPBattleResult_Success", true);
    Statistics("{}");
    CompletionReply(12, 1520);
    EXPECT_TRUE(screen->Window->ActiveSelf());
    EXPECT_EQ(RankScore(), "1,520 (+12)");
    EXPECT_TRUE(On("StatisticsButton"));
    EXPECT_TRUE(On("OkButton"));

    // Two live result screens would both listen to the messages that follow, so the first one goes
    // before the second opens.
    engine::GameObject::Destroy(screenObject);
    OpenResult("UIPvPBattleResult_Failure", false);
    Statistics("{}");
    CompletionReply(std::nullopt, 1500);
    EXPECT_EQ(RankScore(), "1,500 (0)") << "a reply without inc_rating reads as no change";
    EXPECT_TRUE(On("OkButton"));
}

// A completion that fails must still end in a usable screen: the window opens with OK, and the
// rating stands with no change.
TEST_F(PvPBattleResultTest, AFailedCompletionShowsTheResultWithOkAndSendsNothingMore)
{
    OpenResult("UIPvPBattleResult_Success", true);
    Statistics("{}");
    player->PvPData()->Rating = 1500;
    // The error carries the packet that failed, here the screen's own, and that is how the screen
    // knows the failure concerns it.
    recorder->SendMessage(M::Response_Net_Error,
                          engine::Payload(std::shared_ptr<Network::Packet_Base>(screen->Completion())));
    RunFrames(3);
    EXPECT_TRUE(screen->Window->ActiveSelf()) << "the player is not left without a way on";
    EXPECT_TRUE(On("OkButton"));
    EXPECT_EQ(RankScore(), "1,500 (0)");
    // The one packet is the original completion, so the failure did not lead to a second attempt.
    EXPECT_EQ(Sent(Packet::ArenaBattleComplete).size(), 1u);
    // Someone else's failure does nothing to a fresh screen.
    engine::GameObject::Destroy(screenObject);
    OpenResult("UIPvPBattleResult_Failure", false);
    Statistics("{}");
    // A newly made completion has the right type but is not the object this screen sent. The
    // window has to stay closed, so matching by type alone would fail.
    recorder->SendMessage(M::Response_Net_Error,
                          engine::Payload(std::shared_ptr<Network::Packet_Base>(
                              std::make_shared<Network::Packet_ArenaBattleComplete>())));
    RunFrames(3);
    EXPECT_FALSE(screen->Window->ActiveSelf());
}

#ifdef GC_DEV_TOOLS
TEST_F(PvPBattleResultTest, ATestHarnessBattleEndsOnItsOwnResultAndReportsNothing)
{
    // The battle test harness's PvP battles were never started on the server: no completion
    // goes out, and the result shows with OK and no rating change.
    struct TestModeOn
    {
        // Keeps the old value and puts it back in the destructor, so the flag is restored even
        // when a fatal assertion leaves the test early.
        bool was = std::exchange(Test_Manager::Instance().TestMode, true);
        ~TestModeOn() { Test_Manager::Instance().TestMode = was; }
    } on;
    for (const bool win : {true, false})
    {
        SCOPED_TRACE(win ? "win" : "loss");
        OpenResult(win ? "UIPvPBattleResult_Success" : "UIPvPBattleResult_Failure", win);
        // Set before the statistics, because in this mode the result shows as soon as they arrive.
        // There is no reply step in which the rating could be set later.
        player->PvPData()->Rating = 1200;
        Statistics("{}");
        RunFrames(3);
        // The record is not cleared between the two rounds, so the check in the second round
        // covers the win as well.
        EXPECT_TRUE(Sent(Packet::ArenaBattleComplete).empty());
        EXPECT_TRUE(screen->Window->ActiveSelf());
        EXPECT_TRUE(On("OkButton"));
        EXPECT_EQ(RankScore(), "1,200 (0)");
        engine::GameObject::Destroy(screenObject);
        RunFrames(1);
    }

    // The window stack keeps a pushed screen hidden until its curtain has played, and the
    // harness's result and statistics reach it then, before it has started: the result still
    // shows, with its OK, once the screen is shown.
    Open();
    screenObject = engine::Templates::Instantiate("UI/UIPvPBattleResult_Success", canvasObject);
    screen = screenObject->GetComponent<UIPvPBattleResultBase>();
    // Hidden before any frame has run, so the screen has not started when the two messages below
    // reach it.
    screenObject->SetActive(false);
    auto info = std::make_shared<Msg_PvPBattleResultInfo>();
    info->PvPData = player->PvPData();
    info->Win = true;
    // Delivered at once, while the screen is still hidden. The screen has to remember that it has
    // ended and act on it when it starts.
    recorder->SendMessageImmediate(M::Event_PvPBattle_GameResult_Info, engine::Payload(info));
    recorder->SendMessageImmediate(M::Response_BattleStaistics_JsonInfo, engine::Payload(std::string("{}")));
    RunFrames(1);
    screenObject->SetActive(true);
    RunFrames(3);
    EXPECT_TRUE(Sent(Packet::ArenaBattleComplete).empty());
    EXPECT_TRUE(screen->Window->ActiveSelf()) << "shown though it ended before the screen started";
    EXPECT_TRUE(On("OkButton"));
}
#endif

// After a battle OK loads the lobby scene, while after a sweep the lobby is already there and OK
// only pops the screen.
TEST_F(PvPBattleResultTest, OkLeavesOnceAndTheSweepFormClosesOnlyItself)
{
    OpenResult("UIPvPBattleResult_Success", true);
    Statistics("{}");
    CompletionReply(3, 1200);
    auto* ok = screenObject->FindInChildren("OkButton")->GetComponent<UIPvPBattleResult_Button_Ok>();
    ok->OnClick();
    // Many frames pass between the two clicks, so the second is not simply swallowed as part of
    // the first. The button has to stay spent.
    RunFrames(30);
    ok->OnClick();
    RunFrames(2);
    ASSERT_EQ(bus->Count(M::Call_Scene_Load), 1u);
    // The fallback is the battle scene on purpose: a payload that holds no scene name reads as the
    // wrong scene and fails, instead of passing unnoticed.
    for (const auto& m : bus->Messages())
        if (m.id == M::Call_Scene_Load)
            EXPECT_EQ(m.data.ValueOr<SceneName>(SceneName::BattlePvPScene), SceneName::LobbyScene);

    // The sweep: the lobby pushes the screen, then its record.
    engine::GameObject::Destroy(screenObject);
    // Drops the scene load of the battle part, since the sweep is expected to end with none.
    bus->Clear();
    screenObject = engine::Templates::Instantiate("UI/UIPvPBattleResult_Success", canvasObject);
    screen = screenObject->GetComponent<UIPvPBattleResultBase>();
    recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
    RunFrames(1);
    // The sweep has its own record type and needs neither statistics nor a completion. The window
    // opens on this message alone.
    auto quick = std::make_shared<Msg_PvPBattleQuickGameResultInfo>();
    quick->UserData = player;
    quick->PvPData = player->PvPData();
    quick->DiffScore = 0;
    recorder->SendMessage(M::Event_PvPBattle_QuickGameResult_Info, engine::Payload(quick));
    RunFrames(4);
    EXPECT_TRUE(screen->Window->ActiveSelf());
    EXPECT_FALSE(On("StatisticsButton")) << "a sweep has no statistics";
    EXPECT_TRUE(On("OkButton"));
    // Exactly one unlock: none would leave the input locked, and a second could undo a lock held
    // for something else.
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Unlock), 1u);
    // An unchanged experience is written with a plus sign, unlike the rating line, where zero has
    // no sign.
    EXPECT_EQ(screen->BattleResultUserInfo->AddedExp->GetText(), "+0");
    EXPECT_TRUE(RankScore().find("(0)") != std::string::npos) << RankScore();
    EXPECT_TRUE(Sent(Packet::ArenaBattleComplete).empty());
    ClickIn(screenObject, "OkButton");
    EXPECT_EQ(bus->Count(M::Call_UI_Pop), 1u);
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 0u);
}

// Events of other types, like type 1 here, are passed over. The first one of type 9 or 10 then
// decides alone: in the first case the ended type 9 hides the mark, although a running one follows
// it.
TEST_F(PvPBattleResultTest, OnlyTheFirstArenaEventDecidesTheMark)
{
    struct Case
    {
        const char* what;
        std::vector<EventController::GameEventInfo> events;
        bool shown;
    };
    const Case cases[] = {
        {"first inactive, a later one active", {GameEvent(1, true), GameEvent(9, false), GameEvent(9, true)}, false},
        {"first active", {GameEvent(10, true), GameEvent(9, true)}, true},
        {"none", {GameEvent(1, true)}, false},
    };
    // One screen takes all three lists in turn, hidden, shown, hidden. A mark that could be
    // switched on but not off again would fail the third case.
    OpenResult("UIPvPBattleResult_Failure", false);
    for (const Case& c : cases)
    {
        recorder->SendMessage(M::Response_GameEvent_List,
                              engine::Payload(std::make_shared<std::vector<EventController::GameEventInfo>>(c.events)));
        RunFrames(2);
        EXPECT_EQ(screen->EventIcon->ActiveSelf(), c.shown) << c.what;
    }
}

// Walks a revenge from the price check to the scene load. The order of the checks matters to the
// player, who gets one answer even when both diamonds and tickets are lacking.
TEST_F(PvPBattleResultTest, RevengeChecksDiamondsBeforeTicketsThenOpensTheCurtainAndTheBattle)
{
    struct Case
    {
        int32_t diamonds;
        int32_t tickets;
        MessageID answer;
    };
    // At a price of 50, 49 is too little whatever the tickets, and 50 is just enough. With one
    // ticket as well, the first message is the input lock, which means the revenge goes ahead.
    const Case cases[] = {{49, 0, M::Call_Popup_ShowDialog_LackDiamond},
                          {49, 5, M::Call_Popup_ShowDialog_LackDiamond},
                          {50, 0, M::Call_Popup_ShowDialog_LackPvPTicket},
                          {50, 1, M::Call_InputEvent_Lock}};
    OpenResult("UIPvPBattleResult_Failure", false);
    auto* revenge = screenObject->FindInChildren("RevengeButton")->GetComponent<UIPvPBattleResult_Button_Revenge>();
    ASSERT_NE(revenge, nullptr);
    EXPECT_EQ(revenge->Cost->GetText(), "50");
    for (const Case& c : cases)
    {
        bus->Clear();
        player->SetDiamond(c.diamonds);
        player->SetPvPTicket(c.tickets);
        // Called directly rather than through a click, so each case begins at the checks.
        revenge->Confirm();
        RunFrames(2);
        // Fatal, because reading the front of an empty list below would be undefined.
        ASSERT_FALSE(bus->Ids().empty());
        EXPECT_EQ(bus->Ids().front(), c.answer) << c.diamonds << " " << c.tickets;
    }
    // The record was last cleared at the start of the fourth case, so this is the packet of the
    // revenge that went ahead.
    const auto sent = Sent(Packet::ArenaBattleRevenge);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<Network::Packet_ArenaBattleRevenge>(sent[0])->RequestData()->enemy_id,
              "rival");

    // The reply refreshed the list: the rival is in it.
    player->PvPData()->Enemies = {std::make_shared<Data_PvPEnemy>(Opponent("other", 5)),
                                  std::make_shared<Data_PvPEnemy>(Opponent("rival", 7))};
    // The packet outlives the clearing, since the list in sent holds its own shared pointer to it.
    bus->Clear();
    recorder->SendMessage(M::Response_Net_Packet, engine::Payload(sent[0]));
    RunFrames(2);
    ASSERT_EQ(bus->Count(M::Call_UI_Push), 1u);
    // The loading record travels wrapped in a delivery message that follows the push. The rival
    // stands second in the list, so a screen that simply took the first opponent would fail.
    for (const auto& m : bus->Messages())
        if (m.id == M::Call_UI_MessageAfterPush)
        {
            const auto info = m.data.As<Msg_DeliveryData>()->SendMessageData.As<Msg_PvPBattleLoading>();
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->EnemyUser, player->PvPData()->Enemies[1]);
        }
    // The scene load waits for the curtain to report that it is ready, so the battle does not load
    // before this message.
    recorder->SendMessage(M::Event_PvPBattle_LoadingReady);
    RunFrames(2);
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 1u);
    EXPECT_EQ(bus->Count(M::Call_Scene_MesssageAfterLoad), 1u);
}

// The server accepts the revenge, but the refreshed list no longer holds the opponent. No curtain
// may open, and the lock taken by Confirm has to be released or the player could do nothing more.
TEST_F(PvPBattleResultTest, ARevengeWhoseOpponentLeftTheListTellsThePlayerAndUnlocks)
{
    OpenResult("UIPvPBattleResult_Failure", false);
    auto* revenge = screenObject->FindInChildren("RevengeButton")->GetComponent<UIPvPBattleResult_Button_Revenge>();
    player->SetDiamond(100);
    player->SetPvPTicket(1);
    revenge->Confirm();
    RunFrames(2);
    const auto sent = Sent(Packet::ArenaBattleRevenge);
    ASSERT_EQ(sent.size(), 1u);
    player->PvPData()->Enemies = {std::make_shared<Data_PvPEnemy>(Opponent("other", 5))};
    bus->Clear();
    recorder->SendMessage(M::Response_Net_Packet, engine::Payload(sent[0]));
    RunFrames(2);
    EXPECT_EQ(bus->Count(M::Call_Popup_ShowDialog_Error), 1u);
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_EQ(bus->Count(M::Call_UI_Push), 0u);
    // A curtain message that comes after the revenge was given up must not start a battle, so no
    // opponent may be left pending.
    recorder->SendMessage(M::Event_PvPBattle_LoadingReady);
    RunFrames(2);
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 0u);
}

// The popup takes its grades from the shared state store. An unchanged grade counts as not up: 2
// to 2 shows the same mark as a drop from 2 to 1.
TEST_F(PvPBattleResultTest, TheGradePopupShowsTheDirectionAndItsCloseClearsTheHandOver)
{
    struct Case
    {
        int32_t prev, cur;
        bool up;
    };
    Open();
    auto& store = UIStateInfoManager::Instance();
    for (const Case& c : {Case{1, 2, true}, Case{2, 2, false}, Case{2, 1, false}})
    {
        // The three values are stored before the popup is built, so they are there when it starts.
        store.SetInfo(Key::PvP_Result_PrevGrade, engine::Payload(c.prev));
        store.SetInfo(Key::PvP_Result_CurrentGrade, engine::Payload(c.cur));
        store.SetInfo(Key::PvP_Quick, engine::Payload(true));
        engine::GameObject* popup = engine::Templates::Instantiate("UI/UIPvPBattleResult_Info", canvasObject);
        RunFrames(2);
        auto* info = popup->GetComponent<UIPvPBattleResultInfo>();
        EXPECT_EQ(info->GradeUp->ActiveSelf(), c.up) << c.prev << "->" << c.cur;
        EXPECT_EQ(info->GradeDown->ActiveSelf(), !c.up) << c.prev << "->" << c.cur;
        EXPECT_TRUE(info->GradeUpInfo->ActiveSelf());
        bus->Clear();
        ClickIn(popup, "CloseButton");
        EXPECT_EQ(bus->Count(M::Call_UI_Pop), 1u);
        // Closing sets the two grades to 0 but removes the PvP_Quick key altogether. The fallback
        // of -1 tells the cases apart: a missing grade would read as -1 and fail.
        EXPECT_EQ(store.GetInfo(Key::PvP_Result_PrevGrade).ValueOr<int32_t>(-1), 0);
        EXPECT_EQ(store.GetInfo(Key::PvP_Result_CurrentGrade).ValueOr<int32_t>(-1), 0);
        EXPECT_FALSE(store.ContainsKey(Key::PvP_Quick));
        engine::GameObject::Destroy(popup);
    }
}

// The claim goes out once whether or not the table has a row for the grade. Grade 7 has none, so
// no slot shows, yet the packet is still sent.
TEST_F(PvPBattleResultTest, TheWeeklyPopupShowsTheRowsRewardsAndClaimsEvenWithoutARow)
{
    struct Case
    {
        int32_t beforeGrade;
        size_t slots; // shown
    };
    // Grade 3: three rewards in entries 1, 3 and 6; grade 1: two; grade 7 has no row.
    for (const Case& c : {Case{3, 3}, Case{1, 2}, Case{7, 0}})
    {
        // Only the first round opens the lobby. The later rounds go on with the same player and
        // change its former grade.
        if (!player)
            Open();
        player->PvPData()->BeforeGrade = c.beforeGrade;
        player->PvPData()->BeforeRank = 1234;
        engine::GameObject* popup = engine::Templates::Instantiate("UI/UIPvPBattleResult_Weekly", canvasObject);
        recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
        // Cleared after the user data and just before the weekly message, so the single claim is
        // the answer to that message.
        bus->Clear();
        recorder->SendMessage(M::Call_PvP_SetWeeklyResultInfo, engine::Payload(player->PvPData()));
        RunFrames(2);
        auto* weekly = popup->GetComponent<UIPvPBattleResultWeekly>();
        size_t shown = 0;
        // Slots count by their own active flag. Grade 1 has rewards in entries 1 and 3 and an
        // empty entry 2, which gives two.
        for (const auto& slot : weekly->RewardSlots)
            shown += slot->GameObject().ActiveSelf() ? 1u : 0u;
        EXPECT_EQ(shown, c.slots) << c.beforeGrade;
        EXPECT_EQ(Sent(Packet::ArenaSeasonReward).size(), 1u) << "claimed once: " << c.beforeGrade;
        if (c.slots > 0)
            EXPECT_EQ(weekly->BeforeRanking->GetText(), "1,234");
        engine::GameObject::Destroy(popup);
        RunFrames(1);
    }
}

} // namespace
