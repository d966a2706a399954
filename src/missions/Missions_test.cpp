// The achievement window: its tabs, the reward dialog of every claim, the four lists, the
// claim-all buttons, the jump to a stage and the trophy level.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Type_Achievement.h"
#include "core/Type_Stage.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/AchievementNavigation.h"
#include "missions/MissionFixture.h"
#include "missions/UIAchievement.h"
#include "missions/UIAchievementMission_List.h"
#include "missions/UIAchievement_Button_MissionGetAll.h"
#include "missions/UIAchievementPeriodMission_List.h"
#include "missions/UIAchievementDailyMission_List.h"
#include "missions/UIAchievement_Button_DailyGetAll.h"
#include "missions/UIAchievementTapWindow.h"
#include "missions/UIAchievementTrophy.h"
#include "missions/UIAchievement_Button_Tap.h"
#include "missions/UIAchievement_List.h"
#include "missions/UIAchievement_Button_GetAll.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_StageMission.h"
#include "net/Packet_StageMissions.h"
#include "net/Packet_UserAchievement.h"
#include "net/Packet_UserAchievements.h"
#include "net/Packet_UserDailyMission.h"
#include "net/Packet_UserDailyMissions.h"
#include "net/Packet_UserWeeklyMission.h"
#include "net/Packet_UserWeeklyMissions.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_List_Item.h"
#include "ui/UICommonGlobal_Button_OwnWindow.h"
#include "ui/UILoader.h"
#include "ui/testing/GameLogRecorder.h"

namespace
{

using M = MessageID;
using Tap = UIAchievementTap;
using AchievementInfo = UIAchievement_ListItem::Info;
using MissionInfo = UIAchievementMission_ListItem::Info;

// Turns a concrete packet pointer into a pointer to the packet base. Message data is read back by
// type here, as in Sent, which asks for Packet_Base, so a payload has to be posted under that type
// and not under the type of the concrete packet.
std::shared_ptr<Network::Packet_Base> Base(std::shared_ptr<Network::Packet_Base> packet)
{
    return packet;
}

// Common ground of the window tests. A test prepares the player model first, calls Open, then
// drives the window by messages or by clicks on its components and checks two things: the objects
// the window shows, and the messages it sent, which the recorder keeps. The order matters because
// the window builds its lists from the model when it is opened or when a tab is selected.
class AchievementWindowTest : public mission_testing::MissionTest
{
protected:
    AchievementWindowTest()
    {
        // The kinds of message the tests look at. Some tests check the exact size or the first
        // element of the record, so a further kind in this list can break them: the jump test
        // expects five messages in total and posts Event_ChangeAction_Showed itself, which is left
        // out here for that reason.
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowDialog_Reward, M::Call_Navigation_Goto,
                           M::Call_ChangeAction_Show, M::Call_UI_Set, M::Call_UI_MessageAfterPush,
                           M::Call_Popup_ShowDialog_Error});
    }

    /// Opens the window; unless `answer` is false, the counters' reply shows its content.
    void Open(bool answer = true)
    {
        // The window is built straight from its registered template, without the screen loader, so
        // the steps the loader would add have to be made by hand below.
        window = engine::Templates::Instantiate("UI/UIAchievement", canvasObject);
        ASSERT_NE(window, nullptr);
        // As the screen loader does after building a screen.
        recorder->SendMessageImmediate(M::Call_Info_EventUserData);
        // Messages sent with SendMessage are delivered while frames run, not inside the call. The
        // helpers run two frames so that a message and what it sets off have both been handled
        // before the test looks.
        RunFrames(2);
        // Without the answer the window's content stays hidden and the counters request stays
        // open, which the test of the first reply needs. With it, an empty JSON object is enough
        // to show the content.
        if (answer)
            Reply(std::make_shared<Network::Packet_Achievements>(), "{}");
    }
    // Selects a tab by the message and not by a click. Selecting the tab that is already shown is
    // useful as well: tests change the player model and call this again to make the lists and
    // claim-all buttons read the model anew.
    void SelectTab(Tap tap)
    {
        recorder->SendMessage(M::Event_Achievement_Click_Tap, tap);
        RunFrames(2);
    }
    /// The reply of `packet` read from `json`, delivered as the network layer does.
    template <class P> void Reply(std::shared_ptr<P> packet, const std::string& json, M answer = M::Response_Net_Packet)
    {
        // Fills the packet as if the server had answered. The tests change the player model
        // themselves, before they call this, because the window reads the results of a claim from
        // the model.
        ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        recorder->SendMessage(answer, Base(packet));
        RunFrames(2);
    }
    // The argument true asks for inactive children too, so a list can be found while its tab is
    // hidden.
    template <class L> L* List() const { return window->GetComponentInChildren<L>(true); }
    engine::GameObject* Page(const char* name) const { return window->FindInChildren(name); }
    bool Shown(const char* page) const
    {
        // A page object carries the tab component, and what is switched on and off is the Window
        // object the component refers to. That object is asked here, not the page itself. The name
        // must be that of an existing page.
        auto* tapWindow = Page(page)->GetComponent<UIAchievementTapWindow>();
        return tapWindow->Window->ActiveSelf();
    }
    /// The entries shown by a list, in data order.
    template <class Item> std::vector<Item*> Items(const UIListBase& list) const
    {
        // A list keeps its entries in a pool, which can also hold entries not in use at the
        // moment. The cast drops empty references and other types, and the active check drops the
        // unused ones.
        std::vector<Item*> items;
        for (const auto& ref : list.Pool())
            if (Item* item = dynamic_cast<Item*>(ref.Get()); item && item->GameObject().ActiveSelf())
                items.push_back(item);
        // The order of the pool is not the order on the screen, so the entries are sorted by data
        // index. Tests rely on this when they take items[0] as the topmost entry.
        std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        return items;
    }
    std::vector<std::shared_ptr<Network::Packet_Base>> Sent() const
    {
        // Collects the requests in the order they were sent since the last Clear. Opening the
        // window already sends the counters request, so a test that does not clear the record
        // finds its own first request at position 1.
        std::vector<std::shared_ptr<Network::Packet_Base>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                out.push_back(m.data.As<Network::Packet_Base>());
        return out;
    }

    // Also the sender of the tests' own messages, not just the record of the window's.
    BusRecorder* recorder = nullptr;
    // Set by Open, or by the test itself when the window is opened another way. List, Page and
    // Shown all search below it, so it must be set before they are used.
    engine::GameObject* window = nullptr;
};

// Window ----------------------------------------------------------------------------------------

TEST_F(AchievementWindowTest, OpensOnTheStageTabAndShowsTheContentOnceTheCountersAnswer)
{
    // One first answer to the window: its message kind, whether it belongs to the counters
    // request, and whether the content must be visible after it.
    struct Case
    {
        M answer;
        bool countersPacket;
        bool shown;
        const char* why;
    };
    // Both answers are tried with both packets. The outcome depends on the packet and not on
    // success: a success and a failure of the counters request both show the content, and neither
    // does so for another request.
    const Case cases[] = {
        {M::Response_Net_Packet, true, true, "the counters' reply"},
        {M::Response_Net_Error, true, true, "a failed counters request still shows the model's counters"},
        {M::Response_Net_Error, false, false, "another call's failure"},
        {M::Response_Net_Packet, false, false, "another call's reply"},
    };
    for (const Case& c : cases)
    {
        // Forgets the previous case's messages, so that the single request expected below is the
        // one sent by this opening.
        recorder->Clear();
        Open(false);
        auto* controller = window->GetComponent<UIAchievement>();
        ASSERT_EQ(Sent().size(), 1u) << c.why;
        EXPECT_EQ(Sent()[0]->PacketID, Network::PacketID::Achievements) << c.why;
        EXPECT_FALSE(controller->Window->ActiveSelf()) << c.why;
        EXPECT_TRUE(Shown("Page_Mission")) << "a plain push shows the stage tab; " << c.why;
        for (const char* page : {"Page_Achievement", "Page_DailyMission", "Page_WeeklyMission"})
            EXPECT_FALSE(Shown(page)) << page << "; " << c.why;
        if (c.countersPacket)
            Reply(std::make_shared<Network::Packet_Achievements>(), "{}", c.answer);
        else
            Reply(std::make_shared<Network::Packet_StageMissions>(), "{}", c.answer);
        EXPECT_EQ(controller->Window->ActiveSelf(), c.shown) << c.why;
        // The window must be gone before the next case opens another, or both would hear the same
        // reply and the request count would no longer belong to one window.
        engine::GameObject::Destroy(window);
        RunFrames(1);
    }
}

TEST_F(AchievementWindowTest, TheTopBarButtonOpensTheWindowOnItsStageTab)
{
    // Here the real path is taken: button, navigation and screen loader. The loader needs a parent
    // of its own under the canvas, and it must exist before the click so that something can
    // receive the request to push the window.
    auto* windows = engine::GameObject::Create("Windows", canvasObject);
    engine::ui::RectTransform::Of(*windows).StretchToParent();
    auto* loader = windows->AddComponent<UILoader>();
    auto* button = engine::GameObject::Create("Button_Achievement")->AddComponent<UICommonGlobal_Button_Achievement>();
    RunFrames(1);
    // Reports the lobby as the screen now shown before the button is used, in place of the screen
    // itself, which this test does not build.
    MessageManager::Instance().SendImmediate(M::Event_UI_Showed, nullptr, std::string("UILobby_01"));
    button->OnClick();
    // More frames than the helpers use, since the click passes through several steps before the
    // loader has built the window.
    RunFrames(6);
    ASSERT_FALSE(loader->WindowList().empty());
    // The window pushed last stands at the end of the loader's list. It is stored in the fixture's
    // member because Shown searches there.
    window = loader->WindowList().back();
    ASSERT_NE(window->GetComponent<UIAchievement>(), nullptr) << window->Name();
    EXPECT_TRUE(Shown("Page_Mission"));
    // No reply is given in this test, so the record holds the opening request alone.
    EXPECT_EQ(Sent().size(), 1u) << "the counters are asked for";
}

TEST_F(AchievementWindowTest, TheAchievementTargetEndsOnTheAchievementTab)
{
    // The navigation pushes the window and delivers the tab one frame later.
    Open();
    SelectTab(Tap::Tap2_Achievemnet);
    EXPECT_TRUE(Shown("Page_Achievement"));
    EXPECT_FALSE(Shown("Page_Mission"));
    EXPECT_TRUE(List<UIAchievement_List>()->EnableTap());
    // The tab's button is found by object name. The spelling is the one used in the template and
    // in the enumerator, so it has to be changed in all places together or the lookup finds
    // nothing.
    auto* button = Page("Tap2_Achievemnet")->GetComponent<UIAchievement_Button_Tap>();
    EXPECT_TRUE(button->Enable->ActiveSelf());
    EXPECT_FALSE(button->Normal->ActiveSelf());
    EXPECT_EQ(button->GameObject().SiblingIndex(), button->GameObject().Parent()->ChildCount() - 1)
        << "the selected tab is drawn above the others";
}

// Sends the reply of each of the eight claim packets to one open window. Rewards with the same
// type and id are added up into one dialog entry, and amounts of zero are dropped; if nothing
// remains, the error dialog appears and the counters are requested again.
TEST_F(AchievementWindowTest, EveryClaimReplyGivesOneRewardDialogWithSummedEntries)
{
    struct Case
    {
        std::shared_ptr<Network::Packet_Base> packet;
        std::string rewards;
        std::vector<std::vector<int32_t>> shown; // currency, item, count; none: nothing granted
        const char* why;
    };
    // Three grants of the same type and id: 100 + 50 + 25 = 175, so the dialog must show the
    // single entry {3, 0, 175}. In the dialog the JSON field type is read back as Currency, id as
    // ItemID and amount as Count.
    const std::string three = R"([{"type":3,"id":0,"amount":100},{"type":3,"id":0,"amount":50},)"
                              R"({"type":3,"id":0,"amount":25}])";
    // A claim that grants nothing shows the error dialog and asks the counters again instead.
    const Case cases[] = {
        {std::make_shared<Network::Packet_UserAchievements>(), three, {{3, 0, 175}}, "claim-all: one summed entry"},
        {std::make_shared<Network::Packet_StageMissions>(), three, {{3, 0, 175}}, "stage claim-all"},
        {std::make_shared<Network::Packet_UserDailyMission>(1), "[]", {}, "an empty list"},
        {std::make_shared<Network::Packet_UserWeeklyMissions>(),
         R"([{"type":6,"id":100,"amount":1},{"type":3,"id":0,"amount":0},{"type":6,"id":200,"amount":2}])",
         {{6, 100, 1}, {6, 200, 2}},
         "a zero amount is dropped"},
        {std::make_shared<Network::Packet_UserAchievement>(1), "null", {}, "one achievement, null rewards"},
        {std::make_shared<Network::Packet_UserDailyMissions>(), R"([{"type":3,"id":0,"amount":0}])", {},
         "daily claim-all, only a zero amount"},
        {std::make_shared<Network::Packet_UserWeeklyMission>(1), "[]", {}, "one weekly"},
        {std::make_shared<Network::Packet_StageMission>(1), "[]", {}, "one stage mission"},
    };
    Open();
    for (const Case& c : cases)
    {
        recorder->Clear();
        // The reward text is put in unquoted, so that a case can pass a list as well as the bare
        // word null. Both must be accepted by the packet; null counts as no rewards.
        ASSERT_TRUE(c.packet->SetResponseJsonText(R"({"rewards":)" + c.rewards + "}")) << c.why;
        recorder->SendMessage(M::Response_Net_Packet, c.packet);
        RunFrames(2);
        if (c.shown.empty())
        {
            EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 0u) << c.why;
            EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Error), 1u) << c.why;
            size_t counters = 0;
            // Looks at the packet's id and not just at the message kind, so that another request
            // sent at the same time would not pass for the counters request.
            for (const auto& m : recorder->Messages())
                if (auto packet = m.data.As<Network::Packet_Base>(); packet && m.id == M::Request_Net_Packet)
                    counters += packet->PacketID == Network::PacketID::Achievements;
            EXPECT_EQ(counters, 1u) << c.why << ": the counters are asked again";
            continue;
        }
        ASSERT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u) << c.why;
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Error), 0u) << c.why;
        // The record was cleared just before the reply, and the dialog must be the first message
        // recorded after it. A request sent ahead of the dialog would make this cast fail.
        const auto popup = recorder->Messages()[0].data.As<Msg_Popup_Reward>();
        ASSERT_TRUE(popup) << c.why;
        std::vector<std::vector<int32_t>> shown;
        for (const auto& item : popup->Rewards)
            shown.push_back({item.Currency, item.ItemID, item.Count});
        EXPECT_EQ(shown, c.shown) << c.why;
    }
    // The same kind of message with the counters packet must stay without a dialog, which shows
    // that the window tells claims apart by their packet and not by the arrival of a reply.
    recorder->Clear();
    Reply(std::make_shared<Network::Packet_Achievements>(), "{}");
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 0u) << "the counters' reply is no claim";
}

TEST_F(AchievementWindowTest, EntriesShowTheirTrophyMarkAndGoWhereTheirKindIsCounted)
{
    Open();
    SelectTab(Tap::Tap2_Achievemnet);
    const auto achievements = Items<UIAchievement_ListItem>(*List<UIAchievement_List>());
    ASSERT_FALSE(achievements.empty());
    for (auto* item : achievements)
    {
        EXPECT_TRUE(item->TrophyOn->ActiveSelf());
        EXPECT_FALSE(item->TrophyOff->ActiveSelf());
    }
    SelectTab(Tap::Tap3_DailyMission);
    const auto daily = Items<UIAchievement_ListItem>(*List<UIAchievementDailyMission_List>());
    // The daily missions of the fixture are 11, 12 and 13. Their entries carry no trophy, which is
    // why the marks are the reverse of those of the achievements above.
    ASSERT_EQ(daily.size(), 3u);
    for (auto* item : daily)
    {
        EXPECT_FALSE(item->TrophyOn->ActiveSelf());
        EXPECT_TRUE(item->TrophyOff->ActiveSelf());
    }

    // The go-to button: kind 1 leads to the world, a visit (28) nowhere.
    SelectTab(Tap::Tap2_Achievemnet);
    recorder->Clear();
    for (auto* item : Items<UIAchievement_ListItem>(*List<UIAchievement_List>()))
    {
        // None of the entries may be claimable here. On such an entry the click would have to
        // claim instead of leading somewhere, and the navigation counts below would mean nothing.
        ASSERT_TRUE(item->Shortcut->ActiveSelf()) << item->CurrentInfo()->ID;
        item->OnClick();
        RunFrames(1);
        const size_t gone = recorder->Count(M::Call_Navigation_Goto);
        if (item->CurrentInfo()->Type == static_cast<int32_t>(Type_Achievement::Visit))
            EXPECT_EQ(gone, 0u) << "a visit has no target";
        else
            EXPECT_EQ(gone, 1u) << item->CurrentInfo()->Type;
        // The exact target is checked for this one kind, to show that the click passes on what the
        // table says. The full table is covered by the navigation test.
        if (item->CurrentInfo()->Type == static_cast<int32_t>(Type_Achievement::AdventureProgress))
            EXPECT_EQ(*recorder->Messages().back().data.As<Type_Navigation>(), Type_Navigation::World);
        recorder->Clear();
        RunFrames(20); // past the button's repeat guard
    }
}

TEST_F(AchievementWindowTest, ATargetOfZeroDrawsAnEmptyGauge)
{
    Open();
    // The entry is built alone, outside a list, so the numbers it is given by Set are the sole
    // source of what it shows.
    auto* item = engine::Templates::Instantiate("UI/CommonUI/UIAchievement_ListItem", canvasObject)
                     ->GetComponent<UIAchievement_ListItem>();
    RunFrames(1);
    // The full width is read after a frame has run and before the first Set, since Set changes the
    // width of the gauge.
    const float full = item->GageMaxWidth();
    ASSERT_GT(full, 0.0f);
    struct Case
    {
        int32_t cur, max;
        float width;
        const char* text;
    };
    // The width is the full width times count over target: 5 of 20 gives a quarter. A target of 0
    // has to be handled apart, because 0/0 in floating point is not a number and would not give a
    // usable width.
    for (const Case& c : {Case{0, 0, 0.0f, "0/0"}, Case{5, 20, full / 4, "5/20"}, Case{20, 20, full, "20/20"}})
    {
        auto info = std::make_shared<AchievementInfo>();
        info->CurGage = c.cur;
        info->MaxGage = c.max;
        item->Set(0, info);
        EXPECT_FLOAT_EQ(item->Gage->SizeDelta().x, c.width) << c.text;
        EXPECT_EQ(item->GageValue->GetText(), c.text);
    }
}

// The completion message carries just an id and no hint of the kind of mission, and several lists
// listen to it. The selected tab decides which list turns it into a request, so exactly one packet
// must leave, of that tab's kind.
TEST_F(AchievementWindowTest, OnlyTheVisibleTabsListClaims)
{
    struct Case
    {
        Tap selected;
        Network::PacketID claim;
    };
    const Case cases[] = {
        {Tap::Tap2_Achievemnet, Network::PacketID::UserAchievement},
        {Tap::Tap3_DailyMission, Network::PacketID::UserDailyMission},
        {Tap::Tap4_WeeklyMission, Network::PacketID::UserWeeklyMission},
    };
    Open();
    for (const Case& c : cases)
    {
        SelectTab(c.selected);
        recorder->Clear();
        // The same id is sent for each tab, so the packet's kind can depend on nothing but the
        // selected tab. The id must then appear in the request's path.
        recorder->SendMessage(M::Call_Achievement_Complete, 12);
        RunFrames(2);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << static_cast<int>(c.selected);
        EXPECT_EQ(sent[0]->PacketID, c.claim);
        EXPECT_NE(sent[0]->WebPath.find("/12"), std::string::npos) << sent[0]->WebPath;
    }
    SelectTab(Tap::Tap1_Mission);
    recorder->Clear();
    recorder->SendMessage(M::Call_Achievement_Complete, 12);
    RunFrames(2);
    EXPECT_TRUE(Sent().empty()) << "the stage tab claims from its entries, not by this message";
}

TEST(AchievementNavigationTest, EveryKindLeadsWhereTheTableSays)
{
    using A = Type_Achievement;
    using N = Type_Navigation;
    // A second, independent copy of the navigation table. Whoever adds a kind or moves a target
    // has to change it here too, otherwise the loop or the row count below fails.
    const std::map<A, N> expected = {
        {A::AdventureProgress, N::World},
        {A::Request, N::World},
        {A::TowerClear, N::World_Tower_Lobby},
        {A::TowerLevel, N::World_Tower_Lobby},
        {A::NewTowerClear, N::World_Tower_Lobby},
        {A::AstronMineClear, N::World_Dungeon_Ether},
        {A::AstronTreasureClear, N::World_Dungeon_Treasure},
        {A::AstronHealthClear, N::World_Dungeon_Fountain},
        {A::WorldSearch, N::World_Search},
        {A::ArenaChallenge, N::PvP},
        {A::ArenaVictory, N::PvP},
        {A::ArenaDefeat, N::PvP},
        {A::PvP, N::PvP},
        {A::Valkyries, N::Gacha},
        {A::Awaken, N::TavrinManagement},
        {A::Enhancement, N::TavrinManagement},
        {A::EnhancementFailure, N::TavrinManagement},
        {A::SkillTraining, N::TavrinManagement},
        {A::Enchantment, N::TavrinManagement},
        {A::ValkyrieProduction, N::TavrinProduction},
        {A::AffiliationRune, N::Research_Affiliation_Rosemary},
        {A::GuildJoin, N::Guild},
        {A::ValkyrieGrind, N::Research_Grind},
        {A::AstronClear, N::World_Dungeon},
    };
    // Every value from 0 to 50, the kinds without a target (23 to 38, 45, 46) and values that
    // name no kind included.
    for (int32_t kind = 0; kind <= 50; ++kind)
    {
        const auto found = expected.find(static_cast<A>(kind));
        // The function takes the raw number from the data tables, so it must cope with numbers
        // outside the enumeration and answer with an empty optional.
        const auto target = AchievementNavigationTarget(kind);
        if (found == expected.end())
            EXPECT_FALSE(target.has_value()) << kind;
        else
            EXPECT_EQ(target, found->second) << kind;
    }
    // The loop stops at 50 and looks up one target per kind. Comparing the number of rows also
    // finds a row beyond that range or a second row for the same kind.
    EXPECT_EQ(AchievementNavigationRows().size(), expected.size());
}

// Stage missions ---------------------------------------------------------------------------------

TEST_F(AchievementWindowTest, TheStageMissionWalkStopsAtTheFirstStageNeverCleared)
{
    struct Case
    {
        std::vector<int32_t> clears; // of 1011 to 1017
        int32_t level;
        std::vector<int32_t> ids;
        const char* why;
    };
    // The second case differs from the first by the level alone. At level 20 world 2 is open, and
    // the walk meets its uncleared stage before stage 1016, so mission 20 ends the list and 6 no
    // longer appears. At level 10 that row is skipped without ending the walk.
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 0}, 10, {6, 5, 4, 3, 2, 1}, "1 to 5 cleared: up to 6, world 2 passed over"},
        {{1, 1, 1, 1, 1, 0}, 20, {20, 5, 4, 3, 2, 1}, "world 2 open: its uncleared stage stops the walk"},
        {{}, 10, {1}, "nothing cleared: the first mission only"},
        {{1, 1, 1, 1, 1, 1, 1}, 10, {8, 7, 6, 5, 4, 3, 2, 1}, "all cleared: every row of world 1"},
    };
    for (const Case& c : cases)
    {
        // A new player for each case, so that clears of an earlier case cannot leak into the next.
        // It must be in place before Clears is called, which works on the current player.
        player = LoggedIn();
        player->SetLevel(c.level);
        user->User = player;
        Clears(c.clears);
        const auto entries = UIAchievementMission_List::BuildEntries(player);
        std::vector<int32_t> ids;
        for (const auto& entry : entries)
            ids.push_back(entry->ID);
        EXPECT_EQ(ids, c.ids) << c.why;
    }
    // Still the level 10 player of the last case. With stage 1016 back at no clears the walk ends
    // at mission 6 again, and its gauge stands at 0 of 1.
    Clears({1, 1, 1, 1, 1, 0});
    const auto entries = UIAchievementMission_List::BuildEntries(player);
    ASSERT_EQ(entries.front()->ID, 6);
    EXPECT_EQ(entries.front()->CurGage, 0);
    EXPECT_EQ(entries.front()->MaxGage, 1);
    EXPECT_FALSE(entries.front()->Complete);
}

TEST_F(AchievementWindowTest, AStageMissionClaimUpdatesItsEntryInPlace)
{
    // Stage 1011 cleared twice, 1012 and 1013 once, 1014 never. The walk therefore shows missions
    // 4, 3, 2 and 1, which puts mission 2 at position 2. The second clear of 1011 matters for the
    // claim-all button further down.
    Clears({2, 1, 1, 0});
    Open();
    auto* list = List<UIAchievementMission_List>();
    auto items = Items<UIAchievementMission_ListItem>(*list);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[2]->CurrentInfo()->ID, 2);
    ASSERT_TRUE(items[2]->Receive->ActiveSelf());

    items[2]->OnClick();
    RunFrames(1);
    // The first request is the one for the counters, sent on opening; the second is the claim.
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[1]->PacketID, Network::PacketID::StageMission);
    EXPECT_EQ(Sent()[1]->WebPath, "/missions/stage-missions/2");

    // The reply, applied to the model first; stage 1014 cleared meanwhile adds nothing.
    player->SetCompleteStageMissions({2});
    // With this clear a newly built list would go on to the mission after 4. The list must instead
    // keep its four entries and refresh their contents, so that nothing jumps under the player's
    // finger after a claim.
    player->GetStageData(1014)->SetStagePlayCount(1);
    Reply(std::make_shared<Network::Packet_StageMission>(2), R"({"complete_stage_missions":[2]})");
    items = Items<UIAchievementMission_ListItem>(*list);
    std::vector<int32_t> ids;
    for (auto* item : items)
        ids.push_back(item->CurrentInfo()->ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 3, 2, 1})) << "entries neither move nor appear";
    EXPECT_TRUE(items[2]->Complete->ActiveSelf());
    EXPECT_FALSE(items[2]->Receive->ActiveSelf());
    EXPECT_TRUE(items[0]->Receive->ActiveSelf()) << "stage 4's entry, updated, is claimable now";

    // The claim-all button counts mission 8 (two clears of 1011), which the walk never shows.
    auto* button = window->GetComponentInChildren<UIAchievement_Button_MissionGetAll>(true);
    // The four visible missions are claimed, yet the button stays enabled because mission 8 is
    // reached and unclaimed. Once 8 is in the claimed list too, nothing is left and the button
    // goes off. It looks through the missions itself and not through the visible entries.
    player->SetCompleteStageMissions({1, 2, 3, 4});
    SelectTab(Tap::Tap1_Mission);
    EXPECT_TRUE(button->Enabled());
    player->SetCompleteStageMissions({1, 2, 3, 4, 8});
    SelectTab(Tap::Tap1_Mission);
    EXPECT_FALSE(button->Enabled());
}

TEST_F(AchievementWindowTest, StageMissionGaugesFillAsFarAsTheirCount)
{
    // The stage tab is the one shown at opening: its entries wake inside a shown list.
    Clears({2, 1, 1, 0});
    Open();
    const auto items = Items<UIAchievementMission_ListItem>(*List<UIAchievementMission_List>());
    ASSERT_EQ(items.size(), 4u);
    for (auto* item : items)
    {
        const auto& info = *item->CurrentInfo();
        ASSERT_GT(info.MaxGage, 0) << info.ID;
        // The track is measured on the gauge's parent and not taken from the entry, so a full
        // width that the entry stored too early, before its layout was ready, would show up as a
        // difference here.
        const float track = engine::ui::RectTransform::Of(*item->Gage->GameObject().Parent()).SizeDelta().x;
        ASSERT_GT(track, 0.0f);
        // With this setup mission 2 stands at 1 of 1 and fills the track, and mission 4 stands at
        // 0 of 1 and has width 0.
        EXPECT_FLOAT_EQ(item->Gage->SizeDelta().x,
                        track * static_cast<float>(info.CurGage) / static_cast<float>(info.MaxGage))
            << info.ID << ": " << info.CurGage << "/" << info.MaxGage;
    }
    EXPECT_GT(items[2]->Gage->SizeDelta().x, 0.0f) << "a reached mission's gauge is full";
}

// The jump has two halves. The click asks for the curtain and remembers the stage; the message
// that the curtain is shown then sends the screen change and the data for it. Between the two no
// second jump may start, or the screens would be pushed twice.
TEST_F(AchievementWindowTest, TheGoToButtonJumpsOnceToTheStagesPreparation)
{
    Clears({1, 0});
    Open();
    auto items = Items<UIAchievementMission_ListItem>(*List<UIAchievementMission_List>());
    ASSERT_EQ(items.size(), 2u);
    auto* entry = items[0];
    ASSERT_EQ(entry->CurrentInfo()->ID, 2);
    ASSERT_TRUE(entry->Shortcut->ActiveSelf());
    recorder->Clear();
    entry->OnClick();
    entry->OnClick(); // the second tap inside the repeat guard
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_ChangeAction_Show), 1u);
    // Long enough for the repeat guard to run out, so what holds back the next click is the
    // waiting jump and no longer the guard.
    RunFrames(30);
    entry->OnClick(); // a later tap while the curtain is still coming
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_ChangeAction_Show), 1u) << "one jump waits already";

    recorder->Clear();
    // Goto answers true while a jump is waiting for the curtain. After the jump has run, and when
    // none was asked for, it answers false, as checked further down.
    ASSERT_TRUE(entry->Goto());
    recorder->SendMessage(M::Event_ChangeAction_Showed);
    RunFrames(2);
    const auto& messages = recorder->Messages();
    // The screen is set first. The other four messages are wrapped so that they are delivered
    // after the screen's push, because the screen that should hear them does not exist before.
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0].id, M::Call_UI_Set);
    EXPECT_EQ(*messages[0].data.As<std::string>(), "UIStage");
    std::vector<M> inner;
    for (size_t i = 1; i < messages.size(); ++i)
    {
        ASSERT_EQ(messages[i].id, M::Call_UI_MessageAfterPush);
        EXPECT_EQ(messages[i].frame, messages[0].frame) << "all five in one frame";
        inner.push_back(messages[i].data.As<Msg_DeliveryData>()->SendMessageID);
    }
    // The order is part of the contract: enter the world, choose the kind of stage, open the
    // preparation popup, and last the stage record for that popup.
    EXPECT_EQ(inner, (std::vector<M>{M::Event_StageLobby_Enter, M::Event_Stage_Filter, M::Call_UI_Push_Popup,
                                     M::Call_UI_MessageAfterPush}));
    EXPECT_EQ(messages[1].data.As<Msg_DeliveryData>()->SendMessageData.As<UIStage_List::WorldInfo>()->WorldID, 1);
    EXPECT_EQ(*messages[2].data.As<Msg_DeliveryData>()->SendMessageData.As<Type_Stage>(), Type_Stage::Beginner);
    EXPECT_EQ(*messages[3].data.As<Msg_DeliveryData>()->SendMessageData.As<std::string>(), "UIStage_Ready");
    // The stage record, nested once more so that it reaches the popup after its push.
    const auto nested = messages[4].data.As<Msg_DeliveryData>()->SendMessageData.As<Msg_DeliveryData>();
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->SendMessageID, M::Event_Stage_Info);
    const auto record = nested->SendMessageData.As<UIStage_List_Item::StageInfo>();
    ASSERT_TRUE(record);
    // The record describes mission 2's stage: 1012, with 1011 as the stage before it and place 2
    // in its group. The stage after it is of the same kind, so it is not marked as a boss stage.
    EXPECT_EQ(record->DataStage->StageID, 1012);
    EXPECT_EQ(record->DataPreStage->StageID, 1011);
    EXPECT_EQ(record->Index, 2);
    EXPECT_FALSE(record->IsBossStage);
    EXPECT_FALSE(entry->Goto());

    // Stage 1016 is the last Beginner stage: the next one is of another kind.
    recorder->Clear();
    Clears({1, 1, 1, 1, 1, 0});
    SelectTab(Tap::Tap1_Mission);
    items = Items<UIAchievementMission_ListItem>(*List<UIAchievementMission_List>());
    ASSERT_EQ(items[0]->CurrentInfo()->StageID, 1016);
    // The pool may reuse the entry clicked before, whose repeat guard could still be running, so
    // time is allowed to pass before the click.
    RunFrames(30);
    items[0]->OnClick();
    RunFrames(1);
    recorder->SendMessage(M::Event_ChangeAction_Showed);
    RunFrames(2);
    const auto last = recorder->Messages().back().data.As<Msg_DeliveryData>()->SendMessageData.As<Msg_DeliveryData>();
    EXPECT_TRUE(last->SendMessageData.As<UIStage_List_Item::StageInfo>()->IsBossStage);
}

// A jump that cannot find its stage must be dropped before the curtain is requested. Otherwise the
// curtain would come with nothing behind it, or the entry would go on waiting and refuse later
// clicks.
TEST_F(AchievementWindowTest, AJumpWithoutAStageModelAsksForNoCurtainAndStaysLive)
{
    Open();
    auto* entry = engine::Templates::Instantiate("UI/CommonUI/UIAchievementMission_ListItem", canvasObject)
                      ->GetComponent<UIAchievementMission_ListItem>();
    RunFrames(1);
    // The entry's StageID is left unset. The jump has to work out its stage from the mission's ID
    // and the player given here.
    auto info = std::make_shared<MissionInfo>();
    info->ID = 1;
    info->MaxGage = 1;
    info->UserData = std::make_shared<Data_User>(); // no worlds, so no stage models
    entry->Set(0, info);
    recorder->Clear();
    entry->OnClick();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_ChangeAction_Show), 0u);
    EXPECT_FALSE(entry->Goto()) << "nothing waits for a curtain never asked for";
    // A curtain shown later for someone else runs no jump.
    recorder->SendMessage(M::Event_ChangeAction_Showed);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_UI_Set), 0u);
    // Once the player has the stage, the same entry jumps.
    info->UserData = player;
    entry->Set(0, info);
    // The first click, although it led nowhere, may have started the repeat guard, so the second
    // one waits until it has passed.
    RunFrames(30);
    entry->OnClick();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_ChangeAction_Show), 1u);
}

TEST(StageIndexTest, TheStagesPlaceAmongTheTwelveOfItsGroup)
{
    // The values agree with taking the last three digits, subtracting 11 and counting in twelves
    // from 1. For 1022 that is 11, so place 12; 1023 starts the next group at 1; for 2034 it is
    // 23, which leaves 11 and gives place 12 again.
    const std::pair<int32_t, int32_t> cases[] = {{1011, 1}, {1022, 12}, {1023, 1}, {1016, 6}, {2034, 12}};
    for (const auto& [stage, index] : cases)
        EXPECT_EQ(UIAchievementMission_ListItem::StageIndex(stage), index) << stage;
}

TEST(StageIndexTest, ShortIdsTakeThePlaceTheWorldMapShows)
{
    // Three-digit ids: the world, then the number; each kind of stage counts from 1 in its world.
    model_testing::FixtureTables tables;
    tables.Set<Table_Stage>("id,world_id,stage_type\n"
                            "101,1,2\n102,1,2\n106,1,2\n151,1,3\n152,1,3\n201,2,2\n");
    tables.Load();
    // The place is found by counting rows, not from the digits: 106 is the third stage of kind 2
    // in world 1, so its place is 3 and not 6. 151 starts again at 1 because its kind differs, and
    // 201 because its world does.
    const std::pair<int32_t, int32_t> cases[] = {{101, 1}, {102, 2}, {106, 3}, {151, 1}, {152, 2}, {201, 1}};
    for (const auto& [stage, index] : cases)
        EXPECT_EQ(UIAchievementMission_ListItem::StageIndex(stage), index) << stage;
}

// Daily and weekly --------------------------------------------------------------------------------

TEST_F(AchievementWindowTest, DailyAndWeeklyEntriesFollowTheirCountersAndClaimedIds)
{
    struct Case
    {
        const PeriodMissionTab* tab;
        const char* name;
    };
    // The daily and weekly tabs share their code and differ by the descriptor passed in, so one
    // set of expectations has to hold for both.
    for (const Case& c : {Case{&PeriodMissionTab::Daily, "daily"}, Case{&PeriodMissionTab::Weekly, "weekly"}})
    {
        player = LoggedIn();
        user->User = player;
        // Kind 1: 5 of 3 (above the target); kind 9: no record; kind 26 (13) claimed.
        const bool daily = c.tab == &PeriodMissionTab::Daily;
        // The arguments are the kind, the lifetime count, the daily count and the weekly count.
        // Just the period under test gets the 5, so reading the wrong counter would give 0 and
        // fail.
        Counter(1, 0, daily ? 5 : 0, daily ? 0 : 5);
        auto activity = std::make_shared<Network::UserActivityInfo>();
        (daily ? activity->daily_complete_missions : activity->weekly_complete_missions) = {13};
        // The steps below change the claimed ids through this same pointer without setting it
        // again, so they depend on the player holding the shared object and not a copy.
        player->SetActivityInfo(activity);
        EXPECT_TRUE(UIAchievementPeriodMission_GetAll::AnyClaimable(*c.tab, *player)) << c.name;

        const auto entries = UIAchievementPeriodMission_List::BuildEntries(*c.tab, player);
        ASSERT_EQ(entries.size(), 3u) << c.name;
        std::vector<std::tuple<int32_t, int32_t, int32_t, bool, bool>> shown;
        for (const auto& data : entries)
        {
            const auto entry = data.As<AchievementInfo>();
            EXPECT_EQ(entry->CheckType, c.tab->CheckType);
            // Period missions give no trophy points, which is what makes their entries show the
            // trophy mark as off.
            EXPECT_EQ(entry->Trophy, 0);
            shown.emplace_back(entry->ID, entry->CurGage, entry->MaxGage, entry->Complete, entry->Finish);
        }
        // Complete means ready to claim, Finish means already claimed; no row here has both.
        // Missions come in the order claimable, unfinished, claimed, and the count is capped at
        // the target, so 5 of 3 is shown as 3 of 3.
        EXPECT_EQ(shown, (std::vector<std::tuple<int32_t, int32_t, int32_t, bool, bool>>{
                             {11, 3, 3, true, false},  // the counter above the target shows target/target
                             {12, 0, 2, false, false}, // no record: 0 of the target
                             {13, 1, 1, false, true},  // claimed: full, at the bottom
                         }))
            << c.name;

        // After a claim-all the reached mission is claimed too; only a short one is left.
        (daily ? activity->daily_complete_missions : activity->weekly_complete_missions) = {11, 13};
        // Mission 11 is reached but claimed and 13 is claimed, which leaves 12 with 0 of 2. A
        // missing counter record has to count as zero and not as reached.
        EXPECT_FALSE(UIAchievementPeriodMission_GetAll::AnyClaimable(*c.tab, *player))
            << "kind 9 has no record: short of its target; " << c.name;
        (daily ? activity->daily_complete_missions : activity->weekly_complete_missions) = {11, 12, 13};
        for (const auto& data : UIAchievementPeriodMission_List::BuildEntries(*c.tab, player))
            EXPECT_TRUE(data.As<AchievementInfo>()->Finish) << c.name;
    }
}

TEST_F(AchievementWindowTest, TheDailyClaimAllButtonFollowsItsRepliesAndSwitchingTabsSilencesTheDailyList)
{
    // Exactly the target of mission 11, so the claim-all button must be enabled at equality.
    Counter(1, 0, 3, 0);
    Open();
    SelectTab(Tap::Tap3_DailyMission);
    auto* button = window->GetComponentInChildren<UIAchievement_Button_DailyGetAll>(true);
    EXPECT_TRUE(button->Enabled());
    EXPECT_TRUE(button->Enable->ActiveSelf());
    recorder->Clear();
    button->OnClick();
    RunFrames(1);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]->PacketID, Network::PacketID::UserDailyMissions);

    // The model gets the claimed id before the reply arrives, since the button and the list read
    // it when they hear the reply.
    auto activity = std::make_shared<Network::UserActivityInfo>();
    activity->daily_complete_missions = {11};
    player->SetActivityInfo(activity);
    Reply(std::make_shared<Network::Packet_UserDailyMissions>(), "{}");
    EXPECT_FALSE(button->Enabled());
    EXPECT_TRUE(button->Disable->ActiveSelf());
    auto* list = List<UIAchievementDailyMission_List>();
    const auto items = Items<UIAchievement_ListItem>(*list);
    ASSERT_EQ(items.size(), 3u);
    // Unlike the stage missions, the daily list is sorted anew after a claim: mission 11 was on
    // top while claimable and now stands at the bottom.
    EXPECT_EQ(items.back()->CurrentInfo()->ID, 11);
    EXPECT_TRUE(items.back()->Complete->ActiveSelf());

    SelectTab(Tap::Tap4_WeeklyMission);
    EXPECT_FALSE(list->EnableTap());
    recorder->Clear();
    recorder->SendMessage(M::Call_Achievement_Complete, 11);
    RunFrames(2);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]->PacketID, Network::PacketID::UserWeeklyMission) << "only the weekly list claims";
}

// Achievements ------------------------------------------------------------------------------------

TEST_F(AchievementWindowTest, AchievementEntriesCountEachStepFromWhereThePreviousEnded)
{
    struct Case
    {
        int32_t kind;
        int32_t lifetime;
        std::vector<int32_t> claimed;
        int32_t id;        // the entry shown for the kind, 0 for none
        int32_t cur, max;
        bool complete;
        const char* explanation; // "" when not checked
        const char* why;
    };
    // With targets 10 and 30 and a count of 25, step 102 shows 25 - 10 = 15 of 30 - 10 = 20. Steps
    // 201 and 202 share the target 5, where the difference would be 0, so the whole target is
    // used: a count of 7 gives 7 - 5 = 2 of 5, and 10 completes it. Tower level and arena rank are
    // no running counts and show 0 or 1 of 1.
    const Case cases[] = {
        {1, 25, {101}, 102, 15, 20, false, "", "targets 10 then 30 at 25"},
        {1, 30, {101}, 102, 20, 20, true, "", "at 30"},
        {1, 70, {}, 101, 10, 10, true, "", "a first step counts from zero, capped"},
        {1, 100, {101, 102, 103}, 0, 0, 0, false, "", "every step claimed: no entry"},
        {9, 7, {201}, 202, 2, 5, false, "", "a step sharing its target: the whole count, less the base"},
        {9, 10, {201}, 202, 5, 5, true, "", "at the base plus the target"},
        {4, 2, {}, 301, 0, 1, false, "Tower level 3", "tower level below"},
        {4, 3, {}, 301, 1, 1, true, "Tower level 3", "tower level reached"},
        {43, 2, {}, 401, 1, 1, true, "Reach Silver", "arena rank with a rank row"},
        {43, 20, {401}, 402, 0, 1, false, "", "arena rank without one is never claimable"},
    };
    for (const Case& c : cases)
    {
        player = LoggedIn();
        Counter(c.kind, c.lifetime);
        player->SetCompleteAchievements(c.claimed);
        std::shared_ptr<AchievementInfo> entry;
        // At most one entry per kind is expected, so a search by kind is enough to find it. An
        // empty result means that the kind is finished.
        for (const auto& data : UIAchievement_List::BuildEntries(player))
            if (const auto info = data.As<AchievementInfo>(); info->Type == c.kind)
                entry = info;
        if (c.id == 0)
        {
            EXPECT_FALSE(entry) << c.why;
            continue;
        }
        ASSERT_TRUE(entry) << c.why;
        EXPECT_EQ(entry->ID, c.id) << c.why;
        EXPECT_EQ(entry->CurGage, c.cur) << c.why;
        EXPECT_EQ(entry->MaxGage, c.max) << c.why;
        EXPECT_EQ(entry->Complete, c.complete) << c.why;
        if (*c.explanation)
            EXPECT_EQ(entry->Explanation, c.explanation) << c.why;
    }
}

TEST_F(AchievementWindowTest, ClaimableAchievementsComeFirstThenByKind)
{
    // A count of 5 reaches the first step of kind 9 and lifts it to the top. The remaining kinds
    // follow in rising order.
    Counter(9, 5);
    std::vector<int32_t> kinds;
    for (const auto& data : UIAchievement_List::BuildEntries(player))
        kinds.push_back(data.As<AchievementInfo>()->Type);
    EXPECT_EQ(kinds, (std::vector<int32_t>{9, 1, 4, 12, 28, 43}));
}

TEST_F(AchievementWindowTest, TheAchievementClaimAllButtonNeedsAProgressRecord)
{
    GiveHeroines(1);
    ASSERT_EQ(player->ValkyrieCount(), 1);
    bool heroinesClaimable = false;
    for (const auto& data : UIAchievement_List::BuildEntries(player))
        if (const auto info = data.As<AchievementInfo>(); info->Type == 12)
            heroinesClaimable = info->Complete;
    EXPECT_TRUE(heroinesClaimable) << "the list reads the heroine count";
    // Reading the list leaves records in the player, so the cases below each start from a new
    // player. With this one, the case without records could not be tested.
    ASSERT_TRUE(player->AchievementInfos().size() > 0) << "the list creates records as it reads";

    struct Case
    {
        std::vector<std::pair<int32_t, int32_t>> records; // kind, lifetime
        std::vector<int32_t> claimed;
        bool enabled;
        const char* why;
    };
    // The button compares raw counts with the steps' targets and looks at the highest step
    // reached. A count of 35 reaches step 102 at 30: if just 101 is claimed the button is on, and
    // if 102 is claimed it is off, even though 101 is not in the claimed list.
    const Case cases[] = {
        {{}, {}, false, "no records at all"},
        {{{1, 9}}, {}, false, "below the first step"},
        {{{1, 35}}, {101}, true, "step 2 reached by the raw count, unclaimed"},
        {{{1, 35}}, {102}, false, "the highest step reached is claimed"},
        {{{12, 3}}, {}, true, "heroines by their raw record"},
        {{{43, 9}}, {401}, true, "an arena rank without a rank row, by the raw count"},
    };
    for (const Case& c : cases)
    {
        player = LoggedIn();
        for (const auto& [kind, lifetime] : c.records)
            Counter(kind, lifetime);
        player->SetCompleteAchievements(c.claimed);
        EXPECT_EQ(UIAchievement_Button_GetAll::AnyClaimable(*player), c.enabled) << c.why;
    }
}

// The table's maxima are running totals: 30, 90 and 180. A level covers the points from the
// previous maximum up to its own, and reaching the maximum moves on to the next level. The last
// level has no next one, so it stays and shows as full.
TEST_F(AchievementWindowTest, TrophyPointsWalkTheLevelTable)
{
    struct Case
    {
        int32_t points;
        int32_t level;
        int32_t percent;
        float rate;
        const char* why;
    };
    // For 89 points level 2 starts at 30 and is 60 wide, so the rate is 59/60. That is 98.3
    // percent, shown as 98, because rounding up could show 100 for a level that is not finished.
    const Case cases[] = {
        {0, 1, 0, 0.0f, "nothing yet"},
        {15, 1, 50, 0.5f, "half of the first level"},
        {30, 2, 0, 0.0f, "exactly a level's maximum: the next level, empty"},
        {89, 2, 98, 59.0f / 60.0f, "floor of the percentage"},
        {180, 3, 100, 1.0f, "the last level's maximum"},
        {1000, 3, 100, 1.0f, "past the last maximum: full"},
    };
    for (const Case& c : cases)
    {
        const auto progress = UIAchievementTrophy::LevelOf(c.points);
        EXPECT_EQ(progress.Level, c.level) << c.why;
        EXPECT_EQ(progress.Percent, c.percent) << c.why;
        EXPECT_FLOAT_EQ(progress.Rate, c.rate) << c.why;
    }
    EXPECT_EQ(UIAchievementTrophy::LevelName(3, "Gold Trophy"), "<size=-2>Lv.3</size> Gold Trophy");
}

TEST_F(AchievementWindowTest, TheTrophyPanelCountsClaimedAchievementsAndStageMissions)
{
    // Grades: achievements 101 (0), 102 (1), 402 (3); stage missions 3 (1), 6 (3).
    player->SetCompleteAchievements({101, 102, 402, 9999});
    player->SetCompleteStageMissions({3, 6});
    Open();
    auto* trophy = window->GetComponentInChildren<UIAchievementTrophy>(true);
    // The four counters stand for grades 0 to 3 and add achievements and stage missions together.
    // Grade 1 has two because achievement 102 and stage mission 3 both carry it; grade 3 likewise
    // has 402 and 6.
    EXPECT_EQ(trophy->Counts(), (std::array<int32_t, 4>{1, 2, 0, 2}));
    // 15 + 2 × 30 + 2 × 180 = 435 points: past the last level's 180.
    EXPECT_EQ(trophy->TorphyName->GetText(), "<size=-2>Lv.3</size> Gold Trophy");
    EXPECT_EQ(trophy->ProgressRate->GetText(), "100%");
    EXPECT_EQ(trophy->Scores[1]->GetText(), "2");
}

TEST_F(AchievementWindowTest, DownloadedTrophyDataOutOfRangeIsSkippedOrStopsTheWalk)
{
    // There are four grades, 0 to 3, used as positions in the array of counters. The values 7 and
    // -1 lie outside and must be skipped before they are used as an index, which leaves the grade
    // 2 of row 103.
    tables.Set<Table_Achievement>("id,achievement_type,achievement_count,trophy,next_id\n"
                                  "101,1,10,7,0\n102,1,20,-1,0\n103,1,30,2,0\n");
    tables.Set<Table_Trophy_exp>("level,trophy_exp_maximum,trophy_image,trophy_name\n"
                                 "1,30,a,trophy_name_1\n2,0,b,trophy_name_2\n3,90,c,trophy_name_3\n");
    tables.Load();
    player->SetCompleteAchievements({101, 102, 103});
    // Created before the first count, because the warning is written while counting.
    ui_testing::GameLogRecorder log;
    EXPECT_EQ(UIAchievementTrophy::CountTrophies(*player), (std::array<int32_t, 4>{0, 0, 1, 0}));
    EXPECT_EQ(UIAchievementTrophy::CountTrophies(*player), (std::array<int32_t, 4>{0, 0, 1, 0}));
    // Two bad rows were met in two counts, yet one warning is expected. The panel counts often,
    // and the log would otherwise fill with the same line.
    EXPECT_EQ(log.Count("trophy grade"), 1u) << "one warning per table load";

    // 100 points pass level 1's maximum of 30 and reach level 2, whose maximum is 0. The width of
    // that level would be 0 - 30, which gives no sensible rate, so the walk stays there and
    // reports it as full; level 3 is not reached.
    const auto progress = UIAchievementTrophy::LevelOf(100);
    EXPECT_EQ(progress.Level, 2) << "a level of maximum 0 ends the walk";
    EXPECT_EQ(progress.Percent, 100);
    EXPECT_FLOAT_EQ(progress.Rate, 1.0f);
}

} // namespace
