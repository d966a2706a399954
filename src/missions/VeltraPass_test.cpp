// The season-pass window: the bar, the reward track with its claims and premium pass, and the
// daily and weekly mission tabs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/SceneName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/MissionFixture.h"
#include "missions/UIVeltraPass.h"
#include "missions/UIVeltraPassReward_ListItem_Button_Reward.h"
#include "missions/UIVeltraPassTapWindow.h"
#include "missions/UIVeltraPass_Button_Tap.h"
#include "missions/UIVeltraPassAchievement_Item.h"
#include "missions/UIVeltraPassDaily_Button_ReceiveAll.h"
#include "missions/UIVeltraPassDaily_List.h"
#include "missions/UIVeltraPassReward.h"
#include "missions/UIVeltraPassReward_Button_Buy.h"
#include "missions/UIVeltraPassReward_List.h"
#include "missions/UIVeltraPassReward_ListItem.h"
#include "model/Data_Vault.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_UserDailyMission.h"
#include "net/Packet_UserWeeklyMission.h"
#include "net/Packet_VeltraPass.h"
#include "tables/Table_Shop.h"
#include "ui/NavigationController.h"
#include "ui/UILoader.h"

namespace
{
namespace veltra_pass_test
{

using M = MessageID;
using Tap = UIVeltraPassTap;
using Contents = Network::VeltraPassContentInfo::Contents;
using StepItem = UIVeltraPassReward_ListItem;
using MissionItem = UIVeltraPassAchievement_Item;

// Fills in only the ids, because a step's id is also the number of points it needs.
std::vector<Contents> Steps(std::vector<int32_t> thresholds)
{
    std::vector<Contents> steps;
    for (int32_t id : thresholds)
    {
        Contents step;
        step.id = id;
        steps.push_back(step);
    }
    return steps;
}

/// The three-step season of the fixture: thresholds 30, 130 and 230.
std::string Season(const std::string& subject = "7", const std::string& steps = "[30,130,230]")
{
    // Each step gets the same two rewards, 10 of type 3 for free and 5 of type 1 for the premium
    // row, so the steps differ in their id alone.
    std::string json = R"({"veltra_pass":{"from":"","until":"2031-02-04T02:00:00.000Z","subject":")" +
                       subject + R"(","contents":[)";
    // Strips the brackets: "[30,130,230]" becomes "30,130,230", and "[]" becomes an empty text
    // that skips the loop and leaves "contents" empty.
    std::string list = steps.substr(1, steps.size() - 2);
    size_t at = 0;
    bool first = true;
    while (!list.empty() && at != std::string::npos)
    {
        // Cuts one id per round. For "30,130,230" the commas at 2 and 6 give "30" and "130"; the
        // third search finds none, takes the rest and sets `at` to npos, which ends the loop.
        const size_t comma = list.find(',', at);
        const std::string id = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        json += std::string(first ? "" : ",") + R"({"id":)" + id +
                R"(,"reward":{"type":3,"id":0,"amount":10},"preward":{"type":1,"id":0,"amount":5}})";
        first = false;
        at = comma == std::string::npos ? comma : comma + 1;
    }
    return json + "]}}";
}

// Fixture for the whole window: the constructor loads small tables and starts recording messages,
// Open builds the window, and the other helpers play the server and the player. Player data that
// the first drawing depends on must be set before Open.
class VeltraPassTest : public mission_testing::MissionTest
{
protected:
    VeltraPassTest()
    {
        // Daily 11 (kind 1, 3 times, 10 points), 12 (kind 9, twice, 20), 13 (kind 23, once, 30);
        // the weekly table the same with ids from 21.
        const char* header = "id,achievement_type,achievement_count,reward_type,reward_id,reward_count,"
                             "mission_title,mission_explain,veltra_path_reward_pt\n";
        // Mission 13 is worth 1500 points, which lets a test see the thousands separator in
        // "1,500".
        tables.Set<Table_Daily_mission>(std::string(header) + "11,1,3,1,0,5,mission_1,mission_1,10\n"
                                                              "12,9,2,1,0,5,mission_1,mission_1,20\n"
                                                              "13,23,1,1,0,5,mission_1,mission_1,1500\n");
        tables.Set<Table_Weekly_mission>(std::string(header) + "21,1,3,1,0,5,mission_1,mission_1,10\n"
                                                               "22,9,2,1,0,5,mission_1,mission_1,20\n");
        // The product id is the one PassWaitingInVault uses, and the amount and currency give the
        // "USD9.99" expected on the buy button.
        tables.Set<Table_Shop>("id,amount,currency,product_id\n10026,9.99,USD,dev.season.pass\n");
        tables.Load();
        // Sent and DialogRewards read from this recorder, so a message they look for has to be in
        // this list.
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowDialog_Reward, M::Call_Navigation_Goto,
                           M::Request_Shop_Commodity, M::Call_UI_Push, M::Call_UI_MessageAfterPush});
    }

    /// Opens the window on its Reward tab; `season` answers its "/game-contents" request.
    void Open(const std::string& season = Season())
    {
        window = engine::Templates::Instantiate("UI/UIVeltraPass", canvasObject);
        ASSERT_NE(window, nullptr);
        recorder->SendMessageImmediate(M::Call_Info_EventUserData);
        // These frames let the window select its Reward tab, build that tab's content and send its
        // requests. The season reply comes after them, because its listener does not exist
        // earlier.
        RunFrames(3);
        // An empty `season` leaves the request unanswered.
        if (!season.empty())
            Reply(std::make_shared<Network::Packet_GameContens>(), season);
    }
    void SelectTab(Tap tap)
    {
        // This is the message a click on a tab button sends, so pages and buttons react as they do
        // to a real click.
        recorder->SendMessage(M::Event_VeltraPath_OnClick_Tap, tap);
        RunFrames(3);
    }
    template <class P> void Reply(std::shared_ptr<P> packet, const std::string& json)
    {
        ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        // A payload is read back by its exact type, so the packet is sent as a pointer to
        // Packet_Base and not to the derived packet.
        recorder->SendMessage(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
        RunFrames(2);
    }
    void Broadcast()
    {
        user->BroadcastUpdate();
        RunFrames(2);
    }
    // The argument true includes inactive objects, which matters for content on a tab that is not
    // on screen.
    template <class T> T* Find() const { return window->GetComponentInChildren<T>(true); }
    template <class Item, class List> std::vector<Item*> Items(const List& list) const
    {
        std::vector<Item*> items;
        // The pool can hold items that are switched off; only the active ones are on show.
        for (const auto& ref : list.Pool())
            if (Item* item = dynamic_cast<Item*>(ref.Get()); item && item->GameObject().ActiveSelf())
                items.push_back(item);
        // The pool's order need not be the order on screen, so the items are sorted by their index
        // before a test compares them by position.
        std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        return items;
    }
    std::vector<StepItem*> StepItems() const { return Items<StepItem>(*Find<UIVeltraPassReward_List>()); }
    // Requests since the last Clear of the recorder, in the order they were sent.
    std::vector<std::shared_ptr<Network::Packet_Base>> Sent() const
    {
        std::vector<std::shared_ptr<Network::Packet_Base>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                out.push_back(m.data.As<Network::Packet_Base>());
        return out;
    }
    // Joins the rewards of all dialogs into one list of currency, item id and count. It does not
    // tell how many dialogs there were, so tests that care count the messages as well.
    std::vector<std::vector<int32_t>> DialogRewards() const
    {
        std::vector<std::vector<int32_t>> shown;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_Reward)
                for (const auto& item : m.data.As<Msg_Popup_Reward>()->Rewards)
                    shown.push_back({item.Currency, item.ItemID, item.Count});
        return shown;
    }
    // Models a pass that was bought but still waits in the vault. It changes the current `player`,
    // so a test that logs in a new player must call it after that.
    void PassWaitingInVault()
    {
        Network::VaultInfo vault;
        vault._id = "v1";
        vault.product_id = "dev.season.pass";
        player->VaultData()->SetInfos({vault});
    }

    BusRecorder* recorder = nullptr;
    engine::GameObject* window = nullptr;
};

// Bar -------------------------------------------------------------------------------------------

TEST(VeltraPassBarTest, TheBarFollowsTheTracksFormula)
{
    struct Case
    {
        std::vector<int32_t> steps;
        int32_t points;
        float value;
        const char* why;
    };
    // With n steps, reaching step i (from 0) gives i / (n - 1), and the way to the next one adds
    // its fraction divided by n. The value therefore jumps at a threshold: by this formula 129
    // points give 0.33 and 130 give 0.5.
    const Case cases[] = {
        {{30, 130, 230}, 0, 0.0f, "no points"},
        {{30, 130, 230}, 29, 0.0f, "below the first threshold"},
        {{30, 130, 230}, 30, 0.0f, "exactly the first threshold"},
        {{30, 130, 230}, 80, 1.0f / 6.0f, "((80 − 30) / 100) / 3"},
        {{30, 130, 230}, 130, 0.5f, "on the second step: 1/2"},
        {{30, 130, 230}, 180, 2.0f / 3.0f, "((180 − 130) / 100) / 3 + 1/2"},
        {{30, 130, 230}, 230, 1.0f, "the last threshold"},
        {{30, 130, 230}, 9999, 1.0f, "past the last threshold"},
        {{30}, 30, 0.0f, "a reached one-step season"},
        {{}, 50, 0.0f, "no steps"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UIVeltraPassReward::BarValue(c.points, Steps(c.steps)), c.value, 1e-4f) << c.why;
    // Zero and negative values both pass, as either shows an empty bar.
    EXPECT_LE(UIVeltraPassReward::BarValue(60, Steps({30})), 0.0f)
        << "a one-step season past its step stays empty";
}

// The reply and the broadcast are two separate ways to draw. A reply without steps is stored and
// hides the list but leaves the header alone; the following broadcast draws the header from the
// stored season.
TEST_F(VeltraPassTest, ASeasonWithoutStepsHidesTheListAndTheNextBroadcastSetsTheBarToZero)
{
    player->SetVeltraPassPoint(180);
    Open(Season("3", "[]"));
    auto* reward = Find<UIVeltraPassReward>();
    EXPECT_FALSE(reward->ListWindow->ActiveSelf());
    EXPECT_EQ(reward->EndDate->GetText(), "") << "the reply draws no header";
    // The list may either be unbuilt or be built without items; StepItems is called only in the
    // second case.
    EXPECT_FALSE(Find<UIVeltraPassReward_List>()->Built() && !StepItems().empty());
    Broadcast();
    EXPECT_FALSE(reward->EndDate->GetText().empty()) << "the broadcast draws the stored record";
    EXPECT_EQ(reward->LastBarValue(), 0.0f);
    EXPECT_EQ(reward->TotalPoint->GetText(), "180");
}

// Window and tabs -------------------------------------------------------------------------------

TEST_F(VeltraPassTest, TabsBuildTheirContentOnceAndKeepIt)
{
    Open();
    const auto sent = Sent();
    // The opening window sends exactly these two requests, in this order, and nothing yet for the
    // daily or weekly missions.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->PacketID, Network::PacketID::Achievements);
    EXPECT_EQ(sent[1]->PacketID, Network::PacketID::GameContens)
        << "the Reward tab asks for the season itself";
    auto* daily = window->FindInChildren("Tap_Daily")->GetComponent<UIVeltraPassTapWindow>();
    EXPECT_EQ(daily->Content(), nullptr) << "built on first selection only";
    SelectTab(Tap::Daily);
    engine::GameObject* built = daily->Content();
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->ActiveSelf());
    // The check uses ActiveInHierarchy, since content can be hidden through a parent while its own
    // flag is still on.
    EXPECT_FALSE(Find<UIVeltraPassReward>()->GameObject().ActiveInHierarchy());
    // No broadcast was sent after the selection, so the rows can only come from data the list read
    // when it was built.
    EXPECT_FALSE(Items<MissionItem>(*built->GetComponentInChildren<UIVeltraPassDaily_List>(true)).empty())
        << "the new content took the model at once";
    SelectTab(Tap::Reward);
    EXPECT_FALSE(built->ActiveSelf());
    SelectTab(Tap::Daily);
    // Comparing the pointers shows that the second visit reuses the first visit's object.
    EXPECT_EQ(daily->Content(), built) << "kept, not rebuilt";
    auto* button = window->FindInChildren("Button_Daily")->GetComponent<UIVeltraPass_Button_Tap>();
    EXPECT_TRUE(button->Enable->ActiveSelf());
    EXPECT_FALSE(button->Normal->ActiveSelf());
}

// The daily and weekly targets open the window and then its tab: the window's own first-frame
// selection of the Reward tab comes before, not after.
TEST_F(VeltraPassTest, TheDailyAndWeeklyTargetsEndOnTheirTabs)
{
    struct Case
    {
        Type_Navigation target;
        const char* page;
    };
    for (const Case& c : {Case{Type_Navigation::Achievement_Daily, "Tap_Daily"},
                          Case{Type_Navigation::Achievement_Weekly, "Tap_Weekly"},
                          Case{Type_Navigation::VeltraPath, "Tap_Reward"}})
    {
        // Each case gets its own loader and navigation, so windows opened by an earlier case
        // cannot be mistaken for its own.
        auto* windows = engine::GameObject::Create("Windows", canvasObject);
        engine::ui::RectTransform::Of(*windows).StretchToParent();
        auto* loader = windows->AddComponent<UILoader>();
        auto* navigation = engine::GameObject::Create("Navigation")->AddComponent<NavigationController>();
        // This recorder stands in for the transition curtain: it catches the requests to show it,
        // which the loop below answers.
        auto* curtain = Record({M::Call_ChangeAction_Show});
        RunFrames(1);
        // As in the lobby.
        MessageManager::Instance().SendImmediate(M::Call_Scene_Load, nullptr, SceneName::LobbyScene);
        MessageManager::Instance().SendImmediate(M::Event_UI_Show, nullptr, std::string("UILobby_01"));
        recorder->SendMessage(M::Call_Navigation_Goto, c.target);
        // Navigation waits for the curtain, so each request to show it is answered with the
        // message that it is shown. Clearing first makes sure one request gets one answer. Thirty
        // frames are the limit for the window and its tab to arrive.
        for (int frame = 0; frame < 30; ++frame)
        {
            RunFrames(1);
            if (curtain->Count(M::Call_ChangeAction_Show) > 0)
            {
                curtain->Clear();
                recorder->SendMessage(M::Event_ChangeAction_Showed);
            }
        }
        ASSERT_FALSE(loader->WindowList().empty()) << c.page;
        window = loader->WindowList().back();
        ASSERT_NE(window->GetComponent<UIVeltraPass>(), nullptr) << window->Name();
        auto* page = window->FindInChildren(c.page)->GetComponent<UIVeltraPassTapWindow>();
        ASSERT_NE(page->Content(), nullptr) << c.page;
        // Content alone would not be enough: if the Reward tab were selected last, the daily page
        // would be built and yet hidden.
        EXPECT_TRUE(page->Content()->ActiveInHierarchy()) << c.page;
        for (engine::GameObject* o : {windows, &navigation->GameObject(), &curtain->GameObject()})
            engine::GameObject::Destroy(o);
        // Lets the destroyed objects go away before the next case creates its own.
        RunFrames(2);
    }
}

// Track -----------------------------------------------------------------------------------------

TEST_F(VeltraPassTest, StepsFollowThePointsTheTakenIdsAndThePass)
{
    struct Case
    {
        bool pass;
        bool vault;
        int32_t points;
        std::vector<int32_t> taken, premiumTaken;
        // Per step: free active, free taken mark, premium active, premium taken mark, reached.
        std::vector<std::vector<bool>> steps;
        bool overlays, buyDimmed;
        const char* why;
    };
    // 140 points reach the steps at 30 and 130 but not the one at 230. With 30 already taken, the
    // first step shows its mark and the second can be claimed. A pass in the vault dims the buy
    // button but does not lift the premium overlays, because it is not owned yet.
    const Case cases[] = {
        {false,
         false,
         29,
         {},
         {},
         {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
         true,
         false,
         "below the first"},
        {false,
         false,
         30,
         {},
         {},
         {{1, 0, 0, 0, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
         true,
         false,
         "the first reached: its free button only"},
        {false,
         true,
         140,
         {30},
         {},
         {{0, 1, 0, 0, 1}, {1, 0, 0, 0, 1}, {0, 0, 0, 0, 0}},
         true,
         true,
         "no pass: no premium look; a pass in the vault dims the buy button"},
        {true,
         false,
         140,
         {30},
         {30},
         {{0, 1, 0, 1, 1}, {1, 0, 1, 0, 1}, {0, 0, 0, 0, 0}},
         false,
         true,
         "with the pass the premium buttons follow the free ones"},
    };
    for (const Case& c : cases)
    {
        // A new player per case keeps taken steps and the pass from leaking into the next one;
        // `user` must point to it, as the window reads the player from there.
        player = LoggedIn();
        user->User = player;
        player->SetVeltraPassPoint(c.points);
        player->SetVeltraPassRewardIDs(c.taken);
        player->SetVeltraPassPremiumRewardIDs(c.premiumTaken);
        // Holding one of item 10003 is what makes the player an owner of the pass.
        if (c.pass)
            player->SetItem(10003, 1);
        if (c.vault)
            PassWaitingInVault();
        Open();
        const auto items = StepItems();
        ASSERT_EQ(items.size(), 3u) << c.why;
        for (size_t i = 0; i < items.size(); ++i)
        {
            const auto& want = c.steps[i];
            EXPECT_EQ(items[i]->Reward->Active(), want[0]) << i << ": " << c.why;
            EXPECT_EQ(items[i]->Reward->Disable->ActiveSelf(), want[1]) << i << ": " << c.why;
            EXPECT_EQ(items[i]->PremiumReward->Active(), want[2]) << i << ": " << c.why;
            EXPECT_EQ(items[i]->PremiumReward->Disable->ActiveSelf(), want[3]) << i << ": " << c.why;
            EXPECT_EQ(items[i]->CheckComplete->ActiveSelf(), want[4]) << i << ": " << c.why;
            // This second mark stays hidden in every case, reached or taken.
            EXPECT_FALSE(items[i]->CheckOn->ActiveSelf());
        }
        EXPECT_EQ(items[1]->PointValue->GetText(), "130P");
        auto* reward = Find<UIVeltraPassReward>();
        EXPECT_EQ(reward->DisableVeltraReward->ActiveSelf(), c.overlays) << c.why;
        EXPECT_EQ(reward->DisableLock->ActiveSelf(), c.overlays) << c.why;
        auto* buy = Find<UIVeltraPassReward_Button_Buy>();
        // Two different reasons dim the button: the pass is owned, or it waits in the vault.
        EXPECT_EQ(buy->Dim->ActiveSelf(), c.buyDimmed) << c.why;
        EXPECT_EQ(buy->Price->GetText(), "USD9.99") << "the currency, then the amount";
        // Drops the messages from opening the window, so the count below belongs to the click
        // alone.
        recorder->Clear();
        buy->OnClick();
        RunFrames(1);
        EXPECT_EQ(recorder->Count(M::Request_Shop_Commodity), c.buyDimmed ? 0u : 1u) << c.why;
        // An old window would keep listening and react to the next case's messages.
        engine::GameObject::Destroy(window);
        RunFrames(1);
    }
}

// Follows one claim from start to end: click, request, reply with its dialog, then the broadcast
// that changes the track.
TEST_F(VeltraPassTest, AFreeClaimShowsOneDialogAndTheNextBroadcastMarksItTaken)
{
    player->SetVeltraPassPoint(30);
    Open();
    auto* first = StepItems()[0];
    recorder->Clear();
    first->Reward->OnClick();
    RunFrames(1);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]->PacketID, Network::PacketID::VeltraPass);
    // The path ends with the step's id, which is its threshold of 30 points.
    EXPECT_EQ(Sent()[0]->WebPath, "/user/veltra-pass/30");
    recorder->Clear();
    // The two entries of type 3 and id 0 become one of 10 + 15 = 25; the entry of type 6 has no
    // partner and stays as it is.
    Reply(
        std::make_shared<Network::Packet_VeltraPass>(30),
        R"({"rewards":[{"type":3,"id":0,"amount":10},{"type":3,"id":0,"amount":15},{"type":6,"id":7,"amount":1}]})");
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u);
    EXPECT_EQ(DialogRewards(), (std::vector<std::vector<int32_t>>{{3, 0, 25}, {6, 7, 1}}))
        << "equal entries merge";
    EXPECT_FALSE(first->Reward->Disable->ActiveSelf()) << "the list waits for the broadcast";
    // The reply did not mark the step as taken, so the test stores the id on the player and
    // broadcasts, as an update of the user data would.
    player->SetVeltraPassRewardIDs({30});
    Broadcast();
    EXPECT_TRUE(first->Reward->Disable->ActiveSelf());
    EXPECT_FALSE(first->Reward->Active());

    // The premium button of a step without the pass sends nothing.
    recorder->Clear();
    // Waits out the buttons' repeat guard, so that a click without a request can only be due to
    // the missing pass.
    RunFrames(20);
    StepItems()[0]->PremiumReward->OnClick();
    RunFrames(1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(VeltraPassTest, ASecondContentsReplyRedrawsTheHeaderButKeepsTheList)
{
    player->SetVeltraPassPoint(80);
    player->SetVeltraPassRewardIDs({30, 130});
    // The {0} in the text is replaced by the season's subject, here 7 and later 8.
    UseTexts({{"KO", "ui_season\tSeason {0}\n"}});
    Open(Season("7", "[30,130,230,330]"));
    auto* reward = Find<UIVeltraPassReward>();
    auto* list = Find<UIVeltraPassReward_List>();
    EXPECT_EQ(reward->SeasonValue->GetText(), "Season 7");
    // Only year and month are compared. The season ends on 4 February at 02:00 UTC, so the day can
    // differ with the local time zone but the month cannot.
    EXPECT_EQ(reward->EndDate->GetText().substr(0, 7), "2031.02");
    // Steps 30 and 130 are taken, so the list opens at index 1. The 80 points play no part in
    // this: they would reach index 0 only.
    EXPECT_EQ(list->OpenedAt(), 1) << "scrolled to the last step whose free reward was taken";
    const auto before = StepItems();
    ASSERT_EQ(before.size(), 4u);
    player->SetVeltraPassPoint(130);
    Reply(std::make_shared<Network::Packet_GameContens>(), Season("8", "[30,130,230]"));
    EXPECT_EQ(reward->SeasonValue->GetText(), "Season 8");
    // With 130 points the three new steps give 1 / 2; the four old ones would give 1 / 3, so the
    // value shows which season the bar uses.
    EXPECT_NEAR(reward->LastBarValue(), 0.5f, 1e-4f) << "the new record's three steps";
    // The same four items remain although the new season has three steps.
    EXPECT_EQ(StepItems(), before) << "the list is built once";
}

TEST_F(VeltraPassTest, TheListOpensOnTheFirstStepWithoutClaims)
{
    Open();
    EXPECT_EQ(Find<UIVeltraPassReward_List>()->OpenedAt(), 0);
}

TEST_F(VeltraPassTest, WithoutTheShopRowThePriceIsEmptyAndAClickDoesNothing)
{
    // Replaces the shop table with one that lacks row 10026. It has to be loaded before Open for
    // the button to find no price.
    tables.Set<Table_Shop>("id,amount,currency,product_id\n1,1.99,USD,dev.other\n");
    tables.Load();
    Open();
    auto* buy = Find<UIVeltraPassReward_Button_Buy>();
    EXPECT_EQ(buy->Price->GetText(), "");
    // A missing price does not dim the button, so its look does not tell that a click has no
    // effect.
    EXPECT_FALSE(buy->Dim->ActiveSelf()) << "looks active";
    recorder->Clear();
    buy->OnClick();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Request_Shop_Commodity), 0u);
}

// One purchase made elsewhere while the window is open must not open a second result popup.
TEST_F(VeltraPassTest, OnlyThePassPurchaseOpensTheResultPopup)
{
    Open();
    struct Case
    {
        engine::Payload product;
        bool opens;
        const char* why;
    };
    // The last two cases cover an empty text and a payload that is no text at all: 10026 is the
    // pass's shop row id, but as a number it does not match the expected product id.
    const Case cases[] = {
        {std::string("dev.season.pass"), true, "the pass"},
        {std::string("dev.diamond.60"), false, "another product"},
        {std::string(), false, "no product"},
        {engine::Payload(10026), false, "not a product id text"},
    };
    for (const Case& c : cases)
    {
        recorder->Clear();
        recorder->SendMessage(M::Response_Shop_Commodity, c.product);
        RunFrames(2);
        EXPECT_EQ(recorder->Count(M::Call_UI_Push), c.opens ? 1u : 0u) << c.why;
        if (!c.opens)
            continue;
        EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "UIShop_ResultPopup");
        // The second message is delivered to the popup once it is open. It wraps another message
        // with its own payload, the shop row id, from which the popup learns what was bought.
        const auto delivery = recorder->Messages()[1].data.As<Msg_DeliveryData>();
        ASSERT_TRUE(delivery);
        EXPECT_EQ(delivery->SendMessageID, M::Event_Shop_Result_First);
        EXPECT_EQ(*delivery->SendMessageData.As<int32_t>(), 10026);
    }
}

// Missions --------------------------------------------------------------------------------------

TEST_F(VeltraPassTest, MissionRowsShowTheirProgressPointsAndOrder)
{
    // Kind 1: 5 of 3 (above its target); kind 9: no record; daily 13 (kind 23) taken.
    Counter(1, 0, 5, 0);
    auto activity = std::make_shared<Network::UserActivityInfo>();
    activity->daily_complete_missions = {13};
    player->SetActivityInfo(activity);
    Open();
    SelectTab(Tap::Daily);
    const auto rows = Items<MissionItem>(*Find<UIVeltraPassDaily_List>());
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::tuple<int32_t, std::string, std::string, bool, bool, bool>> shown;
    // Gathers each row into one tuple, so a single comparison checks order, texts and state looks
    // together.
    for (auto* row : rows)
        shown.emplace_back(row->CurrentInfo()->ID, row->GageValue->GetText(), row->RewardPoint->GetText(),
                           row->Receive->ActiveSelf(), row->Shortcut->ActiveSelf(),
                           row->Complete->ActiveSelf());
    // The count is capped at the target, so 5 of 3 reads "3/3". Mission 13 has no progress record
    // and still reads "1/1", because a taken mission is shown as full.
    EXPECT_EQ(shown, (std::vector<std::tuple<int32_t, std::string, std::string, bool, bool, bool>>{
                         {11, "3/3", "10", true, false, false},    // claimable first, count/count
                         {12, "0/2", "20", false, true, false},    // not reached
                         {13, "1/1", "1,500", false, false, true}, // taken last, full
                     }));
}

TEST_F(VeltraPassTest, ShortcutsGoByKindAndKindsPast22GoNowhere)
{
    // A record exists but no target is reached, so every row offers its shortcut and none a claim.
    Counter(1, 0, 0, 0);
    Open();
    SelectTab(Tap::Daily);
    recorder->Clear();
    for (auto* row : Items<MissionItem>(*Find<UIVeltraPassDaily_List>()))
    {
        ASSERT_TRUE(row->Shortcut->ActiveSelf());
        row->OnClick();
        RunFrames(1);
        RunFrames(20); // past the button's repeat guard
    }
    std::vector<Type_Navigation> targets;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Navigation_Goto)
            targets.push_back(*m.data.As<Type_Navigation>());
    // Three rows were clicked and two targets arrived, in row order.
    EXPECT_EQ(targets, (std::vector<Type_Navigation>{Type_Navigation::World, Type_Navigation::PvP}))
        << "kinds 1 and 9; kind 23 has a shortcut look that does nothing";
}

TEST_F(VeltraPassTest, OnlyTheTabOnScreenClaimsAndItsReplyRebuildsWithOneDialog)
{
    // A count of 3 in both periods meets the target of daily mission 11 and of weekly mission 21,
    // so both lists have something to claim.
    Counter(1, 0, 3, 3);
    Open();
    // Visiting the weekly tab first builds its list. That list then exists but is hidden, which is
    // the state in which it must not answer a daily click.
    SelectTab(Tap::Weekly);
    SelectTab(Tap::Daily);
    recorder->Clear();
    // The first row is mission 11, as claimable missions sort to the top.
    Items<MissionItem>(*Find<UIVeltraPassDaily_List>())[0]->OnClick();
    RunFrames(2);
    ASSERT_EQ(Sent().size(), 1u) << "only the daily list on screen claims";
    EXPECT_EQ(Sent()[0]->PacketID, Network::PacketID::UserDailyMission);
    EXPECT_EQ(Sent()[0]->WebPath, "/missions/daily/11");

    auto activity = std::make_shared<Network::UserActivityInfo>();
    activity->daily_complete_missions = {11};
    // The taken mission is stored before the reply arrives, because the reply rebuilds the rows
    // from the player's data.
    player->SetActivityInfo(activity);
    recorder->Clear();
    Reply(std::make_shared<Network::Packet_UserDailyMission>(11),
          R"({"rewards":[{"type":1,"id":0,"amount":5},{"type":1,"id":0,"amount":5}],"v_pass_point":10})");
    // Two entries of 5 with the same type and id merge into one of 10.
    EXPECT_EQ(DialogRewards(), (std::vector<std::vector<int32_t>>{{1, 0, 10}}));
    const auto rows = Items<MissionItem>(*Find<UIVeltraPassDaily_List>());
    EXPECT_EQ(rows.back()->CurrentInfo()->ID, 11) << "rebuilt: the taken mission sorts last";
    EXPECT_TRUE(rows.back()->Complete->ActiveSelf());

    // With the weekly tab on screen, a daily click is the weekly list's business only.
    SelectTab(Tap::Weekly);
    recorder->Clear();
    // Sends the claim message directly with the weekly mission id 21, so both lists receive it and
    // only the one on screen may send a request.
    recorder->SendMessage(M::Event_VeltraPath_OnClick_AchievementComplete, 21);
    RunFrames(2);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]->PacketID, Network::PacketID::UserWeeklyMission);
}

TEST_F(VeltraPassTest, TheReceiveAllButtonNeedsAReachedMissionNotYetTaken)
{
    struct Case
    {
        bool record;
        int32_t daily;
        std::vector<int32_t> taken;
        bool active;
        const char* why;
    };
    // Mission 11 needs a count of 3, so 1 falls short and 3 reaches it. The other two missions
    // have no records in any case, which makes 11 the only one that can switch the button on.
    const Case cases[] = {
        {false, 0, {}, false, "no progress records at all"},
        {true, 1, {}, false, "short of every target"},
        {true, 3, {}, true, "mission 11 reached"},
        {true, 3, {11}, false, "every reached mission already taken"},
    };
    for (const Case& c : cases)
    {
        player = LoggedIn();
        user->User = player;
        // Without this call the player has no progress records at all, which is a different input
        // from a record with a count of zero.
        if (c.record)
            Counter(1, 0, c.daily, 0);
        auto activity = std::make_shared<Network::UserActivityInfo>();
        activity->daily_complete_missions = c.taken;
        player->SetActivityInfo(activity);
        Open();
        SelectTab(Tap::Daily);
        auto* button = Find<UIVeltraPassDaily_Button_ReceiveAll>();
        EXPECT_EQ(button->Disable->ActiveSelf(), !c.active) << c.why;
        recorder->Clear();
        button->OnClick();
        RunFrames(1);
        // The disabled look alone is not enough: a click in that state must send nothing either.
        EXPECT_EQ(Sent().size(), c.active ? 1u : 0u) << c.why;
        // Claiming everything uses its own packet, not the one for a single mission.
        if (c.active)
            EXPECT_EQ(Sent()[0]->PacketID, Network::PacketID::UserDailyMissions);
        engine::GameObject::Destroy(window);
        RunFrames(1);
    }
}

} // namespace veltra_pass_test
} // namespace
