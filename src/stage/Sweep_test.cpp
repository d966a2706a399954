// The sweep: the button's checks, the count popup's limits and the run screen's series.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_DeliveryData.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/ReminingTimeChecker.h"
#include "net/Packet_StageQuick.h"
#include "stage/ClearTicketData.h"
#include "stage/StageFixture.h"
#include "stage/UIClearTicket.h"
#include "stage/UIClearTicket_TradePopup.h"
#include "stage/UICommonSweepButton.h"
#include "ui/PopupController.h"
#include "ui/UILoader.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using M = MessageID;

// Gives the tests a logged-in player, a recorder on the bus and helpers that play the server. No
// network is involved: a test takes the request packet from the log, fills in an answer and sends
// it back as the response message.
class SweepTest : public stage_testing::StageTest
{
protected:
    SweepTest()
    {
        UseTexts({{"KO", "ui_popup_no_sweep_ticket\tno ticket\n"
                         "ui_astron_cantenter\tno astron ticket\n"
                         "ui_clearticket_popup_subtitle\thow many\n"}});
        // The log holds just the listed messages, so a check on any other message would find
        // nothing. The helpers below depend on the request and push messages being in the list.
        recorder = Record({M::Request_Net_Packet, M::Call_UI_Push, M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush,
                           M::Call_UI_Pop, M::Call_Popup_ShowToast, M::Call_Popup_ShowDialog_LackHeart,
                           M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock, M::Call_Message_Delay,
                           M::Call_ClearTicket_UpdateRewardItems});
    }

    /// A record as the sweep button hands it on, for `runs` runs of `stageID`.
    std::shared_ptr<ClearTicketData> TicketRecord(int32_t stageID, int32_t runs) const
    {
        // Holds the pointers to the fixture's current player, so a test that swaps `player` has to
        // do so before it asks for a record.
        auto record = std::make_shared<ClearTicketData>();
        record->ticketCount = runs;
        record->msg_BattleStageReady = std::make_shared<Msg_BattleStageReady>();
        record->msg_BattleStageReady->StageData = player->GetStageData(stageID);
        record->msg_BattleStageReady->UserData = player;
        record->msg_BattleStageReady->AllyTeamData = player->GetTeamByIndex(0);
        return record;
    }

    // Instantiates the popup without going through a push, so `Pushed` stays empty until the popup
    // itself pushes something. The count starts at 1. Tickets and stamina are set by the tests
    // before this call.
    UIClearTicket_TradePopup* OpenPopup(int32_t stageID)
    {
        auto* root = engine::Templates::Instantiate("UI/UIClearTicket_TradePopup", canvasObject);
        RunFrames(1);
        auto* popup = root->GetComponent<UIClearTicket_TradePopup>();
        popup->InitData(TicketRecord(stageID, 1));
        return popup;
    }

    // The screen has to exist before the start message is sent, as an immediate message reaches
    // just the listeners present. When this returns, the first run's request is already in the
    // log.
    UIClearTicket* StartRuns(int32_t runs)
    {
        auto* root = engine::Templates::Instantiate("UI/UIClearticket_Direction", canvasObject);
        RunFrames(1);
        recorder->SendMessageImmediate(M::Call_ClearTicket_Start, TicketRecord(1011, runs));
        RunFrames(1);
        return root->GetComponent<UIClearTicket>();
    }

    // Lists the sweep requests in the order they were sent, so `back()` is the one awaiting its
    // answer. A packet of another type yields null from `As` and is passed over.
    std::vector<std::shared_ptr<Network::Packet_StageQuick>> Requests() const
    {
        std::vector<std::shared_ptr<Network::Packet_StageQuick>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto packet = m.data.As<Network::Packet_StageQuick>())
                    out.push_back(packet);
        return out;
    }

    /// Answers the latest request with `gold` + 2 gold and `rewards` ("type,id,amount" each).
    void Reply(const std::vector<std::string>& rewards, int32_t gold = 10)
    {
        // Copies the shared pointer out of the temporary list, so the packet outlives it. There
        // must be at least one request, since `back()` of an empty list is undefined.
        auto packet = Requests().back();
        // With the default gold a run earns 10 + 2 = 12 gold, and the hero experience is 3 + 1 =
        // 4. The sums expected in the tests are multiples of these.
        std::string json = R"({"stage_result":{"gold":)" + std::to_string(gold) +
                           R"(,"extra_gold":2,"user_exp":5,"hero_exp":3,"extra_hero_exp":1,"rewards":[)";
        // "6,100,1" becomes an object with type 6, id 100 and amount 1. The comma goes before each
        // object but the first, so an empty list still gives valid JSON.
        for (size_t i = 0; i < rewards.size(); ++i)
        {
            int type = 0, id = 0, amount = 0;
            std::sscanf(rewards[i].c_str(), "%d,%d,%d", &type, &id, &amount);
            json += (i ? "," : "") + std::string(R"({"type":)") + std::to_string(type) + R"(,"id":)" +
                    std::to_string(id) + R"(,"amount":)" + std::to_string(amount) + "}";
        }
        json += "]}}";
        // A fatal check leaves this helper and not the calling test, and needs a function
        // returning void.
        ASSERT_TRUE(packet->SetResponseJsonText(json));
        // The answer travels in the very packet object that was sent, passed on as a pointer to
        // the base packet, as the response message carries it.
        recorder->SendMessageImmediate(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
    }
    // Reports the latest request as failed, without any response text in it. As with `Reply`, a
    // request must have been sent.
    void Fail()
    {
        recorder->SendMessageImmediate(M::Response_Net_Error, std::shared_ptr<Network::Packet_Base>(Requests().back()));
    }
    /// Plays one run's animation to its end (its events included).
    void PlayRun() { RunFrames(80); }

    // Names of the screens and popups pushed since the recorder was made, in order. Pushes with a
    // payload other than a string are left out.
    std::vector<std::string> Pushed() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_Push || m.id == M::Call_UI_Push_Popup)
                if (const auto* name = m.data.As<std::string>())
                    out.push_back(*name);
        return out;
    }

    BusRecorder* recorder = nullptr;
};

// The result is the smallest of the wanted count, the tickets, the runs the stamina pays and, on
// an astron stage, the astron tickets. 25 stamina at 10 a run pays 2, the division dropping the
// rest. No value for `astron` means no such limit, which differs from 0 tickets. A cost of 0 has
// to skip the division. The result may be 0, below the 1 at which the minus button stops.
TEST_F(SweepTest, TheCountIsLimitedByTicketsStaminaAndAstronTickets)
{
    struct Case
    {
        int32_t count, tickets, cost, stamina;
        std::optional<int32_t> astron;
        int32_t expected;
        const char* why;
    };
    const Case cases[] = {
        {2, 3, 10, 25, std::nullopt, 2, "plus from 1"},
        {3, 3, 10, 25, std::nullopt, 2, "plus again: 25 div 10"},
        {5, 3, 10, 25, std::nullopt, 2, "the pad's 5"},
        {100, 100, 10, 400, 7, 7, "max on an astron stage: the astron tickets"},
        {50, 100, 0, 0, std::nullopt, 50, "a cost of 0 never limits"},
        {4, 3, 10, 5, std::nullopt, 0, "stamina below one run"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIClearTicket_TradePopup::Limit(c.count, c.tickets, c.cost, c.stamina, c.astron), c.expected)
            << c.why;
}

TEST_F(SweepTest, ThePopupStepsAndTheNumberPadFollowTheLimits)
{
    // Three tickets but stamina for two runs: stamina is the tighter limit, so a popup that looked
    // at the tickets alone would reach 3.
    player->SetItem(2001, 3);
    player->Heart()->SetValue(25);
    player->SetStageState(1013, 1);
    auto* popup = OpenPopup(1013); // costs 10
    // The first number is the count times the cost of a run, 1 * 10 here and 2 * 10 after the
    // maximum is chosen.
    EXPECT_EQ(popup->HeartPoint->GetText(), "10 / 25");
    popup->OnClickPlusBtn();
    EXPECT_EQ(popup->CurrentCount(), 2);
    popup->OnClickPlusBtn();
    EXPECT_EQ(popup->CurrentCount(), 2) << "25 stamina pays two runs";
    popup->OnClickMaxBtn();
    EXPECT_EQ(popup->CurrentCount(), 2);
    EXPECT_EQ(popup->HeartPoint->GetText(), "20 / 25");
    popup->OnClickMinBtn();
    EXPECT_EQ(popup->CurrentCount(), 1);
    popup->OnClickMinusBtn();
    EXPECT_EQ(popup->CurrentCount(), 1) << "minus stops at 1";
    // The pad's number arrives as a message on the bus and passes the same limit as the buttons,
    // so 5 becomes 2.
    recorder->SendMessageImmediate(M::Event_NumberPad_InputNumber, 5);
    EXPECT_EQ(popup->CurrentCount(), 2) << "the pad's 5";
    recorder->SendMessageImmediate(M::Event_NumberPad_InputNumber, 0);
    EXPECT_EQ(popup->CurrentCount(), 2) << "a pad number of 0 is ignored";
    EXPECT_TRUE(popup->StartButton->Button->Interactable());

    // The stamina falls below one run after the popup opened: the count becomes 0 and start
    // is refused.
    player->Heart()->SetValue(5);
    // The limit is worked out anew at the click from the player's present stamina: 5 div 10 is 0,
    // and the count follows it down even though it stood at 2.
    popup->OnClickMaxBtn();
    EXPECT_EQ(popup->CurrentCount(), 0);
    EXPECT_FALSE(popup->StartButton->Button->Interactable());
    // Calls the handler directly, past the button that is switched off, so the handler itself has
    // to refuse a count of 0.
    popup->OnClickStartBtn();
    EXPECT_TRUE(Pushed().empty()) << "a count of 0 starts nothing";
}

// The checks run as clear, sweep ticket, astron entry, stamina, and the first that fails decides
// what happens. Apart from the last two rows, each row fails one check and passes those before it.
// Stage 1511 is the astron stage; there a charge item opens the charge popup when the astron
// tickets have run out.
TEST_F(SweepTest, TheButtonChecksRunInOrder)
{
    struct Case
    {
        int32_t stage;
        bool cleared;
        int32_t tickets, stamina, astron, charge;
        const char* toast;
        const char* pushed;
        bool lackHeart;
        const char* why;
    };
    const Case cases[] = {
        {1011, false, 3, 50, 0, 0, nullptr, nullptr, false, "an uncleared stage does nothing"},
        {1011, true, 0, 50, 0, 0, "no ticket", nullptr, false, "no ticket: the toast"},
        {1511, true, 3, 50, 0, 0, "no astron ticket", nullptr, false, "astron without tickets or charge"},
        {1511, true, 3, 50, 0, 1, nullptr, "UIAstrone_Dungeon_PopUp", false, "astron with a charge item"},
        {1011, true, 3, 5, 0, 0, nullptr, nullptr, true, "short of one run's stamina"},
        {1011, true, 3, 50, 0, 0, nullptr, "UIClearTicket_TradePopup", false, "everything holds: the popup"},
        {1511, true, 3, 50, 2, 0, nullptr, "UIClearTicket_TradePopup", false, "astron with its tickets"},
    };
    for (const Case& c : cases)
    {
        // A new player for each row, also set as the current user, so that clears, items and
        // stamina of one row do not carry over to the next.
        player = LoggedIn(1);
        user->User = player;
        if (c.cleared)
            player->SetStageState(c.stage, 1);
        player->SetItem(2001, c.tickets);
        player->SetItem(2000, c.charge);
        player->SetAstronTicket(c.astron);
        player->Heart()->SetValue(c.stamina);
        auto* o = engine::GameObject::Create("Sweep", canvasObject);
        auto* button = o->AddComponent<UICommonSweepButton>();
        RunFrames(2);
        recorder->SendMessageImmediate(M::Event_Stage_Info, Info(c.stage));
        // The recorder runs on through all rows, so this marks where the click's own messages
        // begin. It is taken after the stage info, whose effects are not part of the check.
        const size_t before = recorder->Messages().size();
        button->OnClick();
        RunFrames(1);
        std::vector<std::string> toasts, pushed;
        bool lack = false;
        for (size_t i = before; i < recorder->Messages().size(); ++i)
        {
            const auto& m = recorder->Messages()[i];
            if (m.id == M::Call_Popup_ShowToast)
                toasts.push_back(*m.data.As<std::string>());
            else if (m.id == M::Call_UI_Push_Popup)
                pushed.push_back(*m.data.As<std::string>());
            else if (m.id == M::Call_Popup_ShowDialog_LackHeart)
                lack = true;
        }
        // Comparing whole lists also catches a second toast or a toast where none is due.
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.why;
        EXPECT_EQ(pushed, c.pushed ? std::vector<std::string>{c.pushed} : std::vector<std::string>{}) << c.why;
        EXPECT_EQ(lack, c.lackHeart) << c.why;
        // `Clicked` is set just when the count popup is opened, not by the astron charge popup or
        // a refusal. The null test comes first because a string must not be made from a null
        // pointer.
        EXPECT_EQ(button->Clicked(), c.pushed && std::string(c.pushed) == "UIClearTicket_TradePopup") << c.why;
        // The button listens on the bus, so it has to be gone before the next row sends its stage
        // info.
        engine::GameObject::Destroy(o);
        RunFrames(1);
    }
}

TEST_F(SweepTest, TheButtonShowsTheTicketsAndDimsUntilASweepIsPossible)
{
    player->SetItem(2001, 10000);
    auto* o = engine::GameObject::Create("Sweep", canvasObject);
    engine::GameObject::Create("Dim", o);
    auto* button = o->AddComponent<UICommonSweepButton>();
    // The template is not used here, so the parts are linked by hand. The dim is child 0 because
    // it is created before the cost label.
    button->Dim = o->GetChild(0);
    button->Cost = ui_template::Label(o, "Cost", 18, engine::ui::TextAnchor::MiddleCenter);
    RunFrames(2);
    recorder->SendMessageImmediate(M::Event_Stage_Info, Info(1011));
    EXPECT_EQ(button->Cost->GetText(), "9,999+");
    EXPECT_TRUE(button->Dim->ActiveSelf()) << "the stage is not cleared";
    player->SetStageState(1011, 1);
    // The clear is announced by the user data event, on which the button looks at its conditions
    // again and drops the dim.
    recorder->SendMessageImmediate(M::Event_InfoUpdate_UserData, player);
    EXPECT_FALSE(button->Dim->ActiveSelf());
}

// One request is open at a time: the next goes out while the animation of the answered run plays.
// A stop is pressed between a request and its reply, so the run under way still counts. With three
// runs and a stop in the second, two requests are sent and 2 * 12 = 24 gold is summed.
TEST_F(SweepTest, EachRunSendsOneRequestUntilTheCountOrAStop)
{
    struct Case
    {
        int32_t runs;
        int32_t stopAfterRequest; // 0: no stop
        size_t requests;
        const char* why;
    };
    const Case cases[] = {
        {1, 0, 1, "one ticket: one request"},
        {3, 0, 3, "three tickets: three requests"},
        {3, 2, 2, "stop in the second run"},
        {3, 1, 1, "stop in the first run sends no second request"},
    };
    for (const Case& c : cases)
    {
        auto* screen = StartRuns(c.runs);
        // The bound of 5 lies above the three runs of the longest series, so a series that does
        // not end fails the checks below instead of looping forever.
        for (size_t sent = 1; !screen->Ended() && sent <= 5; ++sent)
        {
            // Holds the series to its pace: on pass `sent` there are exactly that many requests,
            // so none was sent early and none was left out.
            ASSERT_EQ(Requests().size(), sent) << c.why;
            if (static_cast<int32_t>(sent) == c.stopAfterRequest)
                screen->GameObject().GetComponentInChildren<UIClearTicket_StopButton>()->OnClick();
            Reply({"6,100,1"});
            PlayRun();
        }
        EXPECT_TRUE(screen->Ended()) << c.why;
        EXPECT_EQ(Requests().size(), c.requests) << c.why;
        EXPECT_EQ(screen->Sum()->AcquiredGold, static_cast<int32_t>(12 * c.requests)) << c.why;
        EXPECT_EQ(Pushed(), std::vector<std::string>{"UIBattleResult_Success"}) << c.why;
        // The result goes out once for the whole series, as a delayed message beside the push of
        // the victory screen, and not once per run.
        EXPECT_EQ(recorder->Count(M::Call_Message_Delay), 1u) << "the summed result; " << c.why;
        engine::GameObject::Destroy(&screen->GameObject());
        RunFrames(1);
        // A new recorder starts with an empty log, so the next row counts its requests from 1
        // again.
        recorder = Record({M::Request_Net_Packet, M::Call_UI_Push, M::Call_UI_Push_Popup, M::Call_Message_Delay});
    }
}

TEST_F(SweepTest, EqualRewardsAreSummedWhileTheStripShowsEachRunUnmerged)
{
    auto* screen = StartRuns(2);
    // Two equal rewards and one with id and amount 0. The strip keeps the equal ones apart and
    // drops the empty one, which leaves two entries.
    Reply({"6,100,1", "6,100,1", "2,0,0"});
    EXPECT_EQ(screen->CurrentItemRewardList().size(), 2u) << "unmerged, the empty one left out";
    PlayRun();
    Reply({"6,100,3", "6,200,1"});
    PlayRun();
    ASSERT_TRUE(screen->Ended());
    // The sum merges by item across both runs: item 100 has 1 + 1 + 3 = 5 and item 200 has 1, in
    // the order in which they first appeared.
    const auto& sum = screen->Sum()->ItemRewardList;
    ASSERT_EQ(sum.size(), 2u);
    EXPECT_EQ(sum[0].ItemID, 100);
    EXPECT_EQ(sum[0].ItemAmount, 5);
    EXPECT_EQ(sum[1].ItemID, 200);
    // Experience is the base plus the extra of both runs, 2 * (3 + 1) = 8, while the extra gold
    // alone is 2 * 2 = 4.
    EXPECT_EQ(screen->Sum()->AcquiredValkyrieExp, 8);
    EXPECT_EQ(screen->Sum()->AddGold, 4);
    EXPECT_GE(recorder->Count(M::Call_ClearTicket_UpdateRewardItems), 2u) << "the box burst each run";
}

// 2147483647 is the largest 32-bit signed number. The gold passes it within the first reply,
// through the 2 extra gold, and the item amount passes it when the second run is added. Both sums
// must stay at the limit and not wrap to a negative number.
TEST_F(SweepTest, SumsOfHugeAmountsSaturateInsteadOfOverflowing)
{
    auto* screen = StartRuns(2);
    Reply({"6,100,2147483647"}, 2147483647);
    PlayRun();
    Reply({"6,100,2147483647"}, 2147483647);
    PlayRun();
    ASSERT_TRUE(screen->Ended());
    EXPECT_EQ(screen->Sum()->AcquiredGold, 2147483647);
    ASSERT_EQ(screen->Sum()->ItemRewardList.size(), 1u);
    EXPECT_EQ(screen->Sum()->ItemRewardList[0].ItemAmount, 2147483647);
}

TEST_F(SweepTest, AFailedRequestEndsTheSeries)
{
    // A failure after an answered run ends the series with what it earned.
    auto* screen = StartRuns(3);
    Reply({"6,100,1"});
    PlayRun();
    ASSERT_EQ(Requests().size(), 2u);
    // The second request was sent but not granted, so the 12 gold of the first run is the whole
    // sum, and the victory screen still shows it.
    Fail();
    EXPECT_TRUE(screen->Ended());
    EXPECT_EQ(screen->Sum()->AcquiredGold, 12);
    RunFrames(1);
    EXPECT_EQ(Pushed(), std::vector<std::string>{"UIBattleResult_Success"});
    // The ended screen is removed before the second half, so that it cannot answer the messages
    // meant for the new one.
    engine::GameObject::Destroy(&screen->GameObject());
    RunFrames(1);

    // A failure of the first request closes the screen and gives the input back.
    recorder = Record({M::Request_Net_Packet, M::Call_UI_Push, M::Call_UI_Pop, M::Call_BackKey_Back,
                       M::Call_InputEvent_Unlock});
    screen = StartRuns(3);
    // Nothing has been granted yet, so there is no result to show and the screen closes instead of
    // pushing the victory screen.
    Fail();
    RunFrames(1);
    EXPECT_TRUE(screen->Ended());
    EXPECT_EQ(recorder->Count(M::Call_UI_Push), 0u);
    // It closes itself by its name, not whatever window is on top (a dialog pushed for the
    // refusal would be).
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u);
    EXPECT_EQ(recorder->Count(M::Call_BackKey_Back), 1u);
    // Exactly one unlock is expected: with none, the player would be left with locked input after
    // the screen has closed.
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
    // Lets the time of a whole run pass, so that a clip still playing would reach its event for
    // the next run and show up as a second request.
    PlayRun();
    EXPECT_EQ(Requests().size(), 1u) << "nothing more is sent";
}

} // namespace

namespace
{

// Uses the real stage window, so it checks that the template links the sweep button's parts and
// that the button learns its stage from the window's messages.
TEST_F(SweepTest, TheStageWindowsSweepButtonSweepsTheShownStage)
{
    player->SetItem(2001, 2);
    player->Heart()->SetValue(50);
    player->SetStageState(1011, 1);
    auto* window = engine::Templates::Instantiate("UI/UIStage_Ready", canvasObject);
    RunFrames(2);
    // As the screen loader does after building a screen.
    recorder->SendMessageImmediate(M::Call_Info_EventUserData);
    // Sent through the queue and not immediately, so frames have to pass before the button knows
    // its stage.
    recorder->SendMessage(M::Event_Stage_Info, Info(1011));
    RunFrames(3);
    // The search takes in inactive objects too, so a hidden button is found and then reported by
    // the next check and not as absent.
    auto* button = window->GetComponentInChildren<UICommonSweepButton>(true);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->GameObject().ActiveInHierarchy());
    EXPECT_EQ(button->Cost->GetText(), "2");
    EXPECT_FALSE(button->Dim->ActiveSelf());
    button->OnClick();
    RunFrames(1);
    EXPECT_EQ(Pushed(), std::vector<std::string>{"UIClearTicket_TradePopup"});
}


// A refusal of the first run for a currency the player lacks: the request queue asks for the
// lack dialog (a window of its own, pushed in the frame the refusal arrives) and then reports
// the failure. The run screen must close itself, not the dialog pushed over it.
TEST_F(SweepTest, ARefusedFirstRunLeavesTheLackDialogOverAClosedRunScreen)
{
    // A bare window is enough, as just its name among the open windows is looked at. A template
    // that is already registered is left in place.
    if (!engine::Templates::Exists("UI/UILobby_Trade"))
        engine::Templates::Register("UI/UILobby_Trade", [](engine::GameObject& root) { root.AddComponent<UIBase>(); });
    const MessageID lacks[] = {M::Call_Popup_ShowDialog_LackHeart, M::Call_Popup_ShowDialog_LackDiamond,
                               M::Call_Popup_ShowDialog_LackPDiamond};
    for (const MessageID lack : lacks)
    {
        auto* loaderObject = engine::GameObject::Create("UILoader", canvasObject);
        auto* loader = loaderObject->AddComponent<UILoader>();
        auto* popups = engine::GameObject::Create("PopupController", canvasObject);
        popups->AddComponent<PopupController>();
        RunFrames(1);
        recorder->SendMessage(M::Call_UI_Push, std::string("UIStage_Ready"));
        RunFrames(4);
        // The run screen does not exist yet, so its start message is wrapped in a delivery that is
        // sent once the push is done. Sent directly, it would find no listener.
        recorder->SendMessage(M::Call_UI_Push, std::string(UIClearTicket::WindowName));
        recorder->SendMessage(M::Call_UI_MessageAfterPush,
                              std::make_shared<Msg_DeliveryData>(M::Call_ClearTicket_Start,
                                                                 engine::Payload(TicketRecord(1011, 2))));
        RunFrames(4);
        ASSERT_EQ(Requests().size(), 1u) << EnumToString(lack);
        // As the request queue answers a refusal for stamina, diamonds or paid diamonds.
        recorder->SendMessageImmediate(lack);
        recorder->SendMessage(M::Response_Net_Error, std::shared_ptr<Network::Packet_Base>(Requests().back()));
        RunFrames(6);
        std::vector<std::string> open;
        // The window list may have empty entries. Object names are turned back into window names
        // so that they can be compared with the names used for the push.
        for (auto* window : loader->WindowList())
            if (window)
                open.push_back(UILoader::GetWindowName(window->Name()));
        // Of the three, lacking stamina is the one that opens `UILobby_Trade`. For the two diamond
        // currencies that window must not be on top.
        const bool dialog = lack == M::Call_Popup_ShowDialog_LackHeart;
        EXPECT_EQ(std::count(open.begin(), open.end(), std::string(UIClearTicket::WindowName)), 0)
            << EnumToString(lack);
        EXPECT_EQ(!open.empty() && open.back() == "UILobby_Trade", dialog) << EnumToString(lack);
        // The stage window below has to be there still, exactly once: closing by name takes the
        // run screen and nothing else.
        EXPECT_EQ(std::count(open.begin(), open.end(), std::string("UIStage_Ready")), 1) << EnumToString(lack);
        // The loader and the popup controller are made anew in each round, so the old ones must go
        // first, or two would answer the same push. The new recorder lets the request count start
        // from 0.
        engine::GameObject::Destroy(loaderObject);
        engine::GameObject::Destroy(popups);
        RunFrames(1);
        recorder = Record({M::Request_Net_Packet, M::Call_UI_Push, M::Call_UI_Push_Popup});
    }
}

// The back key during a series: once a run was paid and granted, the series ends at the next
// reply and the victory screen shows what was granted; before that it closes the screen.
TEST_F(SweepTest, TheBackKeyInASeriesShowsWhatWasGranted)
{
    auto* screen = StartRuns(3);
    Reply({"6,100,1"});
    PlayRun();
    ASSERT_EQ(Requests().size(), 2u);
    // The event carries the name of the window it is meant for, here the run screen itself.
    recorder->SendMessageImmediate(M::Event_BackKey_Back, screen->GameObject().Name());
    RunFrames(1);
    EXPECT_FALSE(screen->Ended()) << "the second run was paid for: its reply is awaited";
    // This reply is the one the series waited for. It is added to the sum, 2 * 12 = 24 gold, and
    // the series then ends although three runs were asked for, so the third request is not sent.
    Reply({"6,100,1"});
    PlayRun();
    EXPECT_TRUE(screen->Ended());
    EXPECT_EQ(Requests().size(), 2u);
    EXPECT_EQ(screen->Sum()->AcquiredGold, 24);
    EXPECT_EQ(Pushed(), std::vector<std::string>{"UIBattleResult_Success"});
}

} // namespace
