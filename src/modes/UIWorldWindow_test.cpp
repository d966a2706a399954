// The world map over fixture worlds: the sites' lock rule, faction marks and lock toast, the
// searches-left counter, the search cards' fill, the event world's period on the server-time
// estimate, the stamina discount event handed to the stage list, and the tower and maze buttons.

#include "modes/UIWorldWindow.h"
#include "modes/UIWorld_Button_EventDungeon.h"
#include "modes/UIWorld_Site.h"
#include "modes/UIWorld_TabControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Type_Navigation.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "tables/Table_Contents_open_info.h"
#include "model/EventController.h"
#include "model/ModelTime.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "modes/ModesTemplates.h"
#include "net/Packet_GameContens.h"
#include "net/UserActivityInfo.h"
#include "stage/UIStage_List.h"
#include "tables/Table_Stage.h"
#include "tables/Table_World.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;

/// World rows 1 to `count` (world n: level 10·(n − 1) + 1, faction n, except world 2 without
/// one), then the event world 100 when asked.
std::string Worlds(int count, bool eventWorld)
{
    // World 3, for example, becomes "3,world_name_3,img_world_3,21,3,world_limit_3"; its level 21
    // is what the lock cases and the level text build on.
    std::string rows = "id,local_name,local_image,local_enter_level,local_affiliation,limit_string\n";
    for (int id = 1; id <= count; ++id)
        rows += std::to_string(id) + ",world_name_" + std::to_string(id) + ",img_world_" + std::to_string(id) + "," +
                std::to_string(10 * (id - 1) + 1) + "," + std::to_string(id == 2 ? 0 : id) + ",world_limit_" +
                std::to_string(id) + "\n";
    if (eventWorld)
        rows += "100,world_name_100,img_world_100,1,0,world_limit_100\n";
    return rows;
}

// Opens the window's template over fixture tables and a built player, drives it with messages and
// clicks, and reads the outcome from the recorded messages and the objects' state. Time comes from
// the member `now`, which a test may move. Each test calls Open itself, because level, worlds and
// cleared stage differ from case to case.
class WorldWindowTest : public ui_testing::UIFrameworkTest
{
protected:
    WorldWindowTest()
    {
        // With a zero offset local time equals UTC, so a text such as "06/01/2026 14:00" can be
        // compared without a zone shift.
        engine::Time::SetLocalOffset(0s);
        // The lambda reads the member through `this`, so changing `now` moves the time for an open
        // window too.
        engine::Time::SetUtcClock([this] { return now; });
        // Read after the clock is set, so that both sync marks name the same instant and the
        // server-time estimate can advance with `now`.
        GameDefine::Instance().ServerSettingUpdateTime = engine::Time::LocalNow();
        GameDefine::Instance().ServerDateTime_LastSync = now;
        UseTexts({{"KO", "world_name_1\tMeadow\nworld_limit_3\tClear world 2 first\nui_search_count\t{0}/{1}\n"
                         "ui_searchpercent\tExplored\n"
                         "popup_msg_eventworld_limit\tClosed at {0}\nmaze_ui_season_start\tMaze in {0} min\n"
                         "content_limit_13\tReach level 25\ncontent_limit_20\tClear Ember Peak\n"}});
        RegisterModesTemplates();
        // The counts, toasts and entered worlds are read from these messages; a check on another
        // message needs its id added here.
        recorder = Record({M::Call_UI_Push, M::Call_UI_MessageAfterPush, M::Call_Popup_ShowToast,
                           M::Call_ChangeAction_Show, M::Call_ChangeAction_NewYearShow, M::Call_Navigation_Goto,
                           M::Request_MazeSeason_DateInfo, M::Request_TowerSeason_DateInfo});
    }
    // These settings sit in a shared instance that outlives the fixture, so they are put back
    // here; otherwise a daily limit of 5 would carry over into the next test.
    ~WorldWindowTest() override
    {
        GameDefine::Instance().ServerSettingUpdateTime = {};
        GameDefine::Instance().ServerDateTime_LastSync = {};
        GameDefine::Instance().ServerSetting.world_daily_limit = 0;
    }

    /// Opens the window for a player of `level` over worlds 1 to `worlds`; world 1 has no
    /// Beginner stage, and stage 201 is world 2's last one (an Advanced one, 202, follows it).
    engine::GameObject* Open(int32_t level, int worlds = 3, bool eventWorld = true, bool clear201 = false)
    {
        tables.Set<Table_World>(Worlds(worlds, eventWorld));
        // Type 2 is the Beginner stage and type 3 the Advanced one, so the lock on world 3 has to
        // look past 202 to 201. World 1's only row has type 1, which leaves world 2 with its level
        // as the sole condition.
        tables.Set<Table_Stage>("id,world_id,stage_type\n101,1,1\n201,2,2\n202,2,3\n301,3,2\n");
        tables.Load();
        player = builder.Level(level).Build();
        // Done before the window exists, so the sites already find the cleared stage when they
        // first receive the player.
        if (clear201)
            player->SetStageState(201, 1);
        user->User = player;
        window = engine::Templates::Instantiate("UI/UIWorld", canvasObject);
        RunFrames(1);
        // What the window stack sends after a push.
        Send(M::Event_Info_UserData, player);
        RunFrames(1);
        // Drops what the opening itself sent, such as the season buttons' first requests, so that
        // a test's counts start at zero.
        recorder->Clear();
        return window;
    }
    // The lookup goes by object name and its result is used unchecked, so the id needs an object
    // in the template, not a world row: site 4 can be read with three worlds.
    UIWorld_Site* Site(int id) const
    {
        return window->Find("World_" + std::to_string(id))->GetComponent<UIWorld_Site>();
    }
    UIWorld_TabControl* Tabs() const { return window->GetComponent<UIWorld_TabControl>(); }
    UIWorld_Button_EventDungeon* EventButton() const
    {
        return window->Find("AdventureGroup/World_100")->GetComponent<UIWorld_Button_EventDungeon>();
    }
    // Lists the toasts in recorded order. The payload is dereferenced without a check, so a toast
    // has to carry a std::string.
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowToast)
                out.push_back(*m.data.As<std::string>());
        return out;
    }
    /// The world the stage list was opened on, with its event record; 0 when none was.
    std::pair<int32_t, std::shared_ptr<GameEventRecord>> Entered() const
    {
        // The first delivery that holds a WorldInfo wins; deliveries with other contents are
        // passed over.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_MessageAfterPush)
                if (auto delivery = m.data.As<Msg_DeliveryData>())
                    if (auto info = delivery->SendMessageData.As<UIStage_List::WorldInfo>())
                        return {info->WorldID, info->EventInfo};
        return {0, nullptr};
    }
    // Delivers without queueing and without a sender, which is why several checks follow it with
    // no frame in between.
    static void Send(M id, engine::Payload data = {}) { MessageManager::Instance().SendImmediate(id, nullptr, data); }
    static std::string Iso(std::chrono::system_clock::time_point at)
    {
        return ModelTime::ToIsoText(at, 0s);
    }
    // Goes through JSON text so that the packet's own parsing is exercised as well. A failed
    // ASSERT_TRUE leaves only this helper, not the test that called it.
    void ContentsReply(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point until)
    {
        auto contents = std::make_shared<Network::Packet_GameContens>();
        ASSERT_TRUE(contents->SetResponseJsonText("{\"event_stage\":{\"from\":\"" + Iso(from) + "\",\"until\":\"" +
                                                  Iso(until) + "\",\"limit_count\":3}}"));
        Send(M::Response_Net_Packet, engine::Payload(contents));
    }

    // Midnight of 1 June 2026 plus 12 hours, so an event lasting two hours closes at 14:00. It is
    // initialised before the constructor body reads it.
    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + 12h;
    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
    // A plain pointer to an object created under the canvas; the tests that open the window
    // several times destroy it before the next case.
    engine::GameObject* window = nullptr;
    BusRecorder* recorder = nullptr;
};

// Level and previous stage must both be satisfied. Worlds 2 and 3 ask for levels 11 and 21, so at
// level 20 with stage 201 cleared world 2 is open while world 3 is still locked.
TEST_F(WorldWindowTest, SitesOpenByLevelAndByThePreviousWorldsLastBeginnerStage)
{
    const struct
    {
        int32_t level;
        bool clear201;
        bool locked1, locked2, locked3;
        const char* what;
    } cases[] = {
        {1, false, false, true, true, "world 1 opens at its level, with no earlier stage"},
        {30, false, false, false, true, "world 3 waits for stage 201 whatever the level"},
        {30, true, false, false, false, "stage 201 cleared opens world 3"},
        {20, true, false, false, true, "below world 3's level it stays locked"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Open(c.level, 3, true, c.clear201);
        EXPECT_EQ(Site(1)->IsLocked(), c.locked1);
        EXPECT_EQ(Site(2)->IsLocked(), c.locked2);
        EXPECT_EQ(Site(3)->IsLocked(), c.locked3);
        // The two faces must exclude each other: exactly one is active, and the lock decides
        // which.
        for (int id : {1, 2, 3})
        {
            EXPECT_EQ(Site(id)->Disable->ActiveSelf(), Site(id)->IsLocked());
            EXPECT_EQ(Site(id)->Enable->ActiveSelf(), !Site(id)->IsLocked());
        }
        // The old window must be gone before the next case opens another, or both would react to
        // the same messages.
        engine::GameObject::Destroy(window);
        RunFrames(1);
    }
}

// At level 1 world 1 is open and world 3 locked, so a single opening covers both kinds of site.
TEST_F(WorldWindowTest, ASiteShowsItsWorldAndALockedOneExplainsItself)
{
    Open(1);
    UIWorld_Site* first = Site(1);
    // The name joins the world's id and its localized text, "1. " and "Meadow".
    for (const auto& name : first->Name)
        EXPECT_EQ(name->GetText(), "1. Meadow");
    // 10 · (3 − 1) + 1 = 21 is the level the world asks for, not the player's own level 1.
    for (const auto& level : Site(3)->Level)
        EXPECT_EQ(level->GetText(), "21");
    EXPECT_TRUE(first->Mark->Enabled()) << "faction 1";
    EXPECT_FALSE(Site(2)->Mark->Enabled()) << "faction 0 shows no mark";
    EXPECT_FALSE(Site(4)->GameObject().ActiveSelf()) << "a site without a world row is hidden";
    // The exploration progress is the bare percentage beside its caption, on the open face's
    // bottom row right of the level.
    EXPECT_EQ(first->SearchPercent->GetText(), "0%");
    engine::GameObject* caption = first->GameObject().Find("Enable/SearchPercentCaption/Text");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetComponent<engine::ui::Text>()->GetText(), "Explored");
    const engine::Rect captionRect = engine::ui::RectTransform::Of(*caption).ScreenRect();
    const engine::Rect percentRect = engine::ui::RectTransform::Of(first->SearchPercent->GameObject()).ScreenRect();
    const engine::Rect levelRect = engine::ui::RectTransform::Of(first->Level[0]->GameObject()).ScreenRect();
    // Level, caption and percentage must follow each other from left to right without overlapping;
    // edges that touch still pass.
    EXPECT_LE(levelRect.x + levelRect.width, captionRect.x);
    EXPECT_LE(captionRect.x + captionRect.width, percentRect.x);
    EXPECT_EQ(captionRect.y, percentRect.y);

    // The toast is the text of the world's own limit_string, and a tap on the lock must not lead
    // to the stage list.
    Site(3)->OnClickLock();
    RunFrames(1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Clear world 2 first"});
    EXPECT_EQ(Entered().first, 0);
}

// The first number is the limit minus the searches used: 5 − 2 gives "3/5" and 5 − 5 gives "0/5".
TEST_F(WorldWindowTest, TheCounterShowsTheSearchesLeftToday)
{
    GameDefine::Instance().ServerSetting.world_daily_limit = 5;
    auto activity = std::make_shared<Network::UserActivityInfo>();
    activity->daily_world_count = 2;
    tables.Set<Table_World>(Worlds(3, false));
    tables.Load();
    builder.Level(1);
    Open(1);
    // The activity is set first, so that the update message finds the new count on the player it
    // carries.
    player->SetActivityInfo(activity);
    Send(M::Event_InfoUpdate_UserData, player);
    EXPECT_EQ(Tabs()->TMP_SearchCount->GetText(), "3/5");
    auto spent = std::make_shared<Network::UserActivityInfo>();
    spent->daily_world_count = 5;
    player->SetActivityInfo(spent);
    Send(M::Event_InfoUpdate_UserData, player);
    EXPECT_EQ(Tabs()->TMP_SearchCount->GetText(), "0/5");
}

// The cards left over after the last story world must be hidden. The event world's row is in the
// table in both cases and must not take a card: with three worlds the fourth card gives 0, not
// 100.
TEST_F(WorldWindowTest, CardsTakeTheWorldRowsInOrder)
{
    const struct
    {
        int worlds;
        std::vector<int> cards; // the world each card got, 0 for a hidden card
    } cases[] = {{8, {1, 2, 3, 4, 5, 6, 7, 8}}, {3, {1, 2, 3, 0, 0, 0, 0, 0}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.worlds);
        Open(1, c.worlds, true);
        // The payload false selects the exploration tab, true the adventure tab.
        Send(M::Event_World_Tab_Change, false);
        ASSERT_EQ(Tabs()->Sites.size(), c.cards.size());
        EXPECT_TRUE(Tabs()->SearchGroup->ActiveSelf());
        EXPECT_FALSE(Tabs()->AdventureGroup->ActiveSelf());
        std::vector<int> got;
        for (const auto& card : Tabs()->Sites)
        {
            const auto& info = card->Info();
            // A hidden card counts as 0 whatever info it holds, and the two pointers are tested
            // before the id is read.
            got.push_back(card->GameObject().ActiveSelf() && info && info->WorldTable ? info->WorldTable->id : 0);
            if (card->GameObject().ActiveSelf())
            {
                // A filled card points to the player object itself, and its world data is that
                // player's entry for the same world.
                EXPECT_EQ(info->UserData, player);
                EXPECT_EQ(info->WorldData, player->GetWorldData(info->WorldTable->id));
            }
        }
        EXPECT_EQ(got, c.cards);
        // Switching back shows that the groups swap, rather than the second one merely being added
        // to the first.
        Send(M::Event_World_Tab_Change, true);
        EXPECT_TRUE(Tabs()->AdventureGroup->ActiveSelf());
        EXPECT_FALSE(Tabs()->SearchGroup->ActiveSelf());
        engine::GameObject::Destroy(window);
        RunFrames(1);
    }
}

// The opening instant belongs to the period and the closing one does not, so the cases sit on both
// edges and one second before each.
TEST_F(WorldWindowTest, TheEventWorldOpensFromItsOpeningToBeforeItsClosing)
{
    // Copied before the loop, because each case moves `now` and the period must stay where it is.
    const auto open = now;
    const auto close = now + 2h;
    const struct
    {
        std::chrono::system_clock::time_point at;
        bool enters;
    } cases[] = {{open - 1s, false}, {open, true}, {close - 1s, true}, {close, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Iso(c.at));
        // Moved before the window opens, so the contents reply is already judged at the case's
        // time.
        now = c.at;
        Open(1);
        ContentsReply(open, close);
        EXPECT_EQ(EventButton()->Window->ActiveSelf(), c.enters);
        // The click is called directly even while the button's window is hidden, which is how the
        // refusal toast is reached.
        EventButton()->OnClick();
        RunFrames(1);
        // Plays the curtain's part. Inside the period this opens the stage list; outside no tap is
        // pending, so it must have no effect.
        Send(M::Event_ChangeAction_Showed);
        RunFrames(1);
        if (c.enters)
        {
            EXPECT_EQ(recorder->Count(M::Call_ChangeAction_NewYearShow), 1u);
            EXPECT_EQ(Entered().first, UIWorld_TabControl::Event);
            EXPECT_TRUE(Toasts().empty());
        }
        else
        {
            EXPECT_EQ(Entered().first, 0);
            // Stops the test here if there is no toast, since the next line reads the first one.
            ASSERT_EQ(Toasts().size(), 1u);
            EXPECT_EQ(Toasts()[0], "Closed at 06/01/2026 14:00");
        }
        engine::GameObject::Destroy(window);
        RunFrames(1);
        recorder->Clear();
    }
}

// The first list holds an ended event of type 1, a running one of type 5 and two running ones of
// type 1 with values 15 and 30, so 15 must win over both its neighbours and the later match.
TEST_F(WorldWindowTest, ASiteHandsTheFirstActiveStaminaEventToTheStageList)
{
    Open(1);
    // Both kinds began an hour ago; only the end tells them apart, one second past or one hour
    // ahead.
    const auto event = [&](int32_t type, int32_t value, bool running) {
        EventController::GameEventInfo info;
        info.EventInfo.type = type;
        info.EventInfo.value = value;
        info.EventInfo.from = Iso(now - 1h);
        info.EventInfo.until = Iso(running ? now + 1h : now - 1s);
        return info;
    };
    using List = std::vector<EventController::GameEventInfo>;
    Send(M::Response_GameEvent_List, std::make_shared<List>(List{event(1, 10, false), event(5, 20, true),
                                                                 event(1, 15, true), event(1, 30, true)}));
    // This list has no active event, so the record with value 15 must survive it.
    Send(M::Response_GameEvent_List, std::make_shared<List>(List{event(1, 40, false)}));
    // Entering only asks for the curtain; the stage list has to wait for the message that the
    // curtain has closed.
    Site(1)->EnterStage();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_ChangeAction_Show), 1u);
    EXPECT_EQ(Entered().first, 0) << "not before the curtain has closed";
    Send(M::Event_ChangeAction_Showed);
    RunFrames(1);
    const auto [world, record] = Entered();
    EXPECT_EQ(world, 1);
    // The record is dereferenced next, so a null one has to end the test here.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->value, 15) << "the first active one, kept over a list without one";
}

// The same maintenance answer is sent twice, first unasked and then after a tap, and only the
// second may toast.
TEST_F(WorldWindowTest, TheMazeButtonActsOnTheAnswerAfterATapOnly)
{
    Open(1);
    auto* maze = window->Find("AdventureGroup/Button_Maze")->GetComponent<UIWorld_Button_Season>();
    auto answer = std::make_shared<Msg_MazeSeasonDateInfo>();
    answer->IsMaintenance = true;
    answer->MaintenanceReminingMinute = 90;
    Send(M::Response_MazeSeason_DateInfo, engine::Payload(answer));
    RunFrames(1);
    EXPECT_TRUE(maze->Close->ActiveSelf());
    EXPECT_TRUE(Toasts().empty()) << "without a tap the answer only moves the overlay";

    maze->OnClick();
    RunFrames(1);
    // Exactly one, since Open cleared the request that the button sent when it first showed.
    EXPECT_EQ(recorder->Count(M::Request_MazeSeason_DateInfo), 1u);
    Send(M::Response_MazeSeason_DateInfo, engine::Payload(answer));
    RunFrames(1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Maze in 90 min"});
    EXPECT_EQ(recorder->Count(M::Call_Navigation_Goto), 0u);
    // The toast has used up the tap, so a further answer would not act again.
    EXPECT_FALSE(maze->ButtonClick());

    // The minutes message alone moves the overlay: 0 shows it, 120 hides it, with no new answer in
    // between.
    Send(M::Event_MazeSeason_UpdateRemainingMin, 0);
    EXPECT_TRUE(maze->Close->ActiveSelf());
    Send(M::Event_MazeSeason_UpdateRemainingMin, 120);
    EXPECT_FALSE(maze->Close->ActiveSelf());

    // Changes the shared answer object in place, so the next send carries the ended maintenance.
    answer->IsMaintenance = false;
    RunFrames(30); // past the button's repeat guard
    maze->OnClick();
    RunFrames(1);
    Send(M::Response_MazeSeason_DateInfo, engine::Payload(answer));
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Call_Navigation_Goto), 1u);
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Navigation_Goto)
            EXPECT_EQ(*m.data.As<Type_Navigation>(), Type_Navigation::Maze);
}

// A new player's maze and tower buttons show their lock until the mode opens; a tap then tells
// what opens it (the navigation's lock check), and the maintenance overlay works as before.
TEST_F(WorldWindowTest, TheMazeAndTowerButtonsShowTheirLockUntilOpened)
{
    // Row 13 gates the maze at level 25 and row 20 the tower at level 10, so one player can have
    // the tower open and the maze locked. The rows go in before Open, which loads the tables.
    tables.Set<Table_Contents_open_info>("id,limit_type,limit_value,limit_string\n13,1,25,content_limit_13\n"
                                         "20,1,10,content_limit_20\n");
    Open(1);
    auto* maze = window->Find("AdventureGroup/Button_Maze")->GetComponent<UIWorld_Button_Season>();
    auto* tower = window->Find("AdventureGroup/Button_Tower")->GetComponent<UIWorld_Button_Season>();
    EXPECT_TRUE(maze->Close->ActiveSelf());
    EXPECT_TRUE(tower->Close->ActiveSelf());
    EXPECT_EQ(maze->Condition->GetText(), "Reach level 25") << "the lock says what opens the mode";
    EXPECT_EQ(tower->Condition->GetText(), "Clear Ember Peak");
    // 120 clears only the maintenance state; the lock keeps the overlay up by itself.
    Send(M::Event_MazeSeason_UpdateRemainingMin, 120);
    EXPECT_TRUE(maze->Close->ActiveSelf()) << "a running season does not lift the lock";

    // Level 10 meets the tower's limit exactly and falls short of the maze's 25. The message after
    // it makes the buttons read the level again.
    player->SetLevel(10);
    Send(M::Event_InfoUpdate_UserData, player);
    RunFrames(1);
    EXPECT_TRUE(maze->Close->ActiveSelf());
    EXPECT_FALSE(tower->Close->ActiveSelf());
    player->SetLevel(25);
    Send(M::Event_InfoUpdate_UserData, player);
    RunFrames(1);
    EXPECT_FALSE(maze->Close->ActiveSelf());
    // The lock is gone by now, so the overlay comes from maintenance alone and the condition text
    // must be empty.
    Send(M::Event_MazeSeason_UpdateRemainingMin, 0);
    EXPECT_TRUE(maze->Close->ActiveSelf()) << "the maintenance still shows";
    EXPECT_EQ(maze->Condition->GetText(), "") << "a maintenance names no condition";
}

} // namespace
