// The lobby scene: the download and title openings, the return routes a battle leaves behind,
// the stage list index, the game-event list and the checks each showing of the lobby makes.

#include "lobby/LobbyScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Msg_DeliveryData.h"
#include "core/TimeManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "model/Data_Stage.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_Tower.h"
#include "analytics/GameAnalyticsManager.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_Base.h"
#include "net/Packet_UserStories.h"
#include "net/UserInfo.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_List_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_reward.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"
#include "tables/Table_Story.h"
#include "tables/Table_Story_low.h"
#include "tables/Table_World.h"
#include "ui/NavigationTabs.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;
using Key = UIStateInfoManager::Key;

// The same store the scene reads. It is shared by all tests in the process, which is why the
// fixture clears it before and after each one.
UIStateInfoManager& Store()
{
    return UIStateInfoManager::Instance();
}

/// A payload as the route tables below write it.
std::string Describe(const engine::Payload& data)
{
    // An empty payload gives an empty text, which lets callers write the bare message id without
    // parentheses.
    if (data.IsEmpty())
        return "";
    if (const auto* s = data.As<std::string>())
        return *s;
    if (const auto* i = data.As<int32_t>())
        return std::to_string(*i);
    if (const auto* t = data.As<Type_Stage>())
        return std::string(EnumToString(*t));
    if (const auto* tap = data.As<UIAstroneDungeonTap>())
        return std::string(EnumToString(*tap));
    if (const auto* f = data.As<UIStoryFilter>())
        return std::string(EnumToString(*f));
    // Adds "with event" only when the stage route passed an event on, which is how a test sees
    // what the scene kept from a game-event list.
    if (const auto world = data.As<UIStage_List::WorldInfo>())
        return fmt::format("world {}{}", world->WorldID, world->EventInfo ? " with event" : "");
    // A missing previous stage is written as 0. Returning to stage 1012 gives "stage 1012 index 2
    // boss false pre 1011".
    if (const auto info = data.As<UIStage_List_Item::StageInfo>())
        return fmt::format("stage {} index {} boss {} pre {}", info->DataStage->StageID, info->Index,
                           info->IsBossStage, info->DataPreStage ? info->DataPreStage->StageID : 0);
    if (const auto tower = data.As<UIPhantomTowerInfo>())
        return fmt::format("tower {}", tower->TowerData ? tower->TowerData->TowerID() : 0);
    if (const auto chapter = data.As<UIStoryChapterInfo>())
        return fmt::format("chapter {}", chapter->Story ? chapter->Story->id : 0);
    // Requests are told apart by their packet id, read through the base class, so the notices
    // request reads "Request_Net_Packet(Notices)" once Take has added the message id.
    if (const auto packet = data.As<Network::Packet_Base>())
        return std::string(EnumToString(packet->PacketID));
    if (const auto after = data.As<Msg_DeliveryData>())
    {
        // Recurses into the queued record, so nesting shows as nested parentheses: a record for a
        // popup reads "Call_UI_MessageAfterPush(Event_Stage_Info(...))", and a wrong depth changes
        // the text.
        const std::string inner = Describe(after->SendMessageData);
        return std::string(EnumToString(after->SendMessageID)) + (inner.empty() ? "" : "(" + inner + ")");
    }
    // A payload type not handled above shows up in a comparison as "?" and cannot pass for an
    // empty one.
    return "?";
}

// Gives each test a small set of tables, a player built on them, templates for the windows the
// routes set, and a recorder for the messages the scene posts. Tests put keys into the store, load
// a scene and compare the recorded messages as text.
class LobbySceneTest : public ui_testing::UIFrameworkTest
{
protected:
    LobbySceneTest()
    {
        engine::Time::SetLocalOffset(0s);
        // A fixed noon on 1 June 2026, so that the event periods written in the tests are running
        // whatever the real date.
        engine::Time::SetUtcClock([] { return std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + 12h; });
        Store().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
        tables.Set<Table_World>("id\n1\n2\n");
        // World 1: twelve Beginner stages 1011 to 1022, then Expert stages at 1023 and at an
        // irregular 1030; world 2: Beginner stages with irregular ids.
        std::string stages = "id,world_id,stage_type\n";
        for (int id = 1011; id <= 1022; ++id)
            stages += fmt::format("{},1,2\n", id);
        // Stage 1023 follows 1022 by id but has another type, which makes 1022 the last of its
        // kind. The gap before 1030 separates a stage's place in the list from what its id
        // suggests.
        stages += "1023,1,3\n1030,1,3\n2001,2,2\n2002,2,2\n";
        tables.Set<Table_Stage>(stages);
        tables.Set<Table_Stage_enemy_placement>("stage_id\n1\n");
        tables.Set<Table_Stage_reward>("id\n1\n");
        tables.Set<Table_Stage_tower>("id\n1\n");
        // The tower route case builds its stage from row 7101.
        tables.Set<Table_Stage_tower_list>("id,st_floor\n7101,1\n");
        // Episode 1 is listed by chapter 3 only: "11#12" merely contains the digit.
        tables.Set<Table_Story>("id,story_low_num\n1,11#12\n2,21#121\n3,1#5\n");
        // Episode 99 exists but no chapter lists it, for the case in which the story window opens
        // without a chapter.
        tables.Set<Table_Story_low>("id\n1\n12\n21\n99\n");
        tables.Load();
        player = std::make_shared<Data_User>();
        Network::UserInfo login;
        login.level = 10;
        player->SetLoginData(login);
        user->User = player;
        // The windows that routes set need a template, since without one the scene opens the lobby
        // instead. The download and title windows and the popups are posted without that check and
        // need none here.
        for (const char* window : {"UILobby_01", "UIStage", "UIAstrone_Dungeon", "UIIllusion_Tower", "UIFastMission",
                                   "UIPvP_01", "UIPvP3vs3", "UIGuild", "UIStory"})
            RegisterWindow(window);
        // Only these ids are recorded. The events meant for a new screen are seen as the payload
        // of Call_UI_MessageAfterPush, not as messages of their own.
        recorder = Record({M::Call_UI_Set, M::Call_UI_Push, M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush,
                           M::Call_ChangeAction_Show, M::Call_ChangeAction_Hide, M::Request_Net_Packet,
                           M::Call_ContentNotice_Update, M::Call_Event_Show});
        // The bare login record misses parts the model reports; that is not what is tested.
        log.Clear();
    }
    ~LobbySceneTest() override
    {
        // The store and the tutorial flag live on after the fixture, so they are reset here for
        // whatever test runs next.
        Store().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
    }

    /// The download and the title have been seen in this run.
    static void PastTheTitle()
    {
        // With both flags set, SetUserData goes straight on to the battle's route.
        Store().SetInfo(Key::ContentsDownload, true);
        Store().SetInfo(Key::Intro, true);
    }

    /// A new lobby scene that receives the player model; the frames until its messages are in.
    LobbyScene* Load()
    {
        // The scene gets a frame before the model is sent, so that it is started and listening by
        // then. The frames after it let the model arrive and the messages it causes reach the
        // recorder.
        LobbyScene* scene = engine::GameObject::Create("LobbyScene")->AddComponent<LobbyScene>();
        RunFrames(1);
        MessageManager::SendMessage(M::Event_Info_UserData, player);
        RunFrames(3);
        return scene;
    }

    /// The recorded messages, "Id(payload)", and clears them.
    std::vector<std::string> Take()
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
        {
            const std::string payload = Describe(m.data);
            out.push_back(std::string(EnumToString(m.id)) + (payload.empty() ? "" : "(" + payload + ")"));
        }
        // Each call returns only what came in since the one before, so a test can check step by
        // step.
        recorder->Clear();
        return out;
    }

    /// The frames in which the recorded messages arrived.
    std::vector<int64_t> Frames() const
    {
        // Messages are recorded in order of arrival, so comparing with the last entry is enough to
        // list each frame once. It has to be called before Take, which empties the recorder.
        std::vector<int64_t> out;
        for (const auto& m : recorder->Messages())
            if (out.empty() || out.back() != m.frame)
                out.push_back(m.frame);
        return out;
    }

    // The stage is the one in the player's model: setting its play count changes what the scene
    // sees on the next route.
    std::shared_ptr<Data_Stage> Stage(int32_t id) const { return player->GetStageData(id); }

    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
    BusRecorder* recorder = nullptr;
    // Lets the tests demand an exact number of error lines; the constructor clears it so that only
    // lines logged during the test count.
    engine::testing::LogRecorder log;
};

// Three scenes are loaded in turn with a PvP route waiting each time. The first opens the
// download, the second the title, and only the third takes the route, since both flags are set by
// then.
TEST_F(LobbySceneTest, TheFirstPlayerModelOfEachSceneOpensTheDownloadThenTheTitleThenNothing)
{
    Store().SetInfo(Key::Battle_Type, Type_Battle::PvP);
    for (const char* expected : {"Call_UI_Push(UIContentsDownload)", "Call_UI_Push(UIIntro)"})
    {
        // The object is kept so that this scene can be destroyed before the next one loads; two
        // living scenes would both answer the model.
        engine::GameObject* lobby = &Load()->GameObject();
        // Each window pushed asks for the model again: only the first one of a scene counts.
        MessageManager::SendMessage(M::Event_Info_UserData, player);
        RunFrames(2);
        EXPECT_EQ(Take(), std::vector<std::string>{expected});
        EXPECT_FALSE(Store().ContainsKey(Key::Battle_Type)) << "an opening drops the battle's route";
        engine::GameObject::Destroy(lobby);
        // Stored again because the opening has just dropped it; after the last round this is the
        // route the third scene takes.
        Store().SetInfo(Key::Battle_Type, Type_Battle::PvP);
    }
    Load();
    EXPECT_EQ(Take(), std::vector<std::string>{"Call_UI_Set(UIPvP_01)"});
}

// Runs each battle type through a fresh scene and compares every recorded message in order. The
// cases share one player and one store, and what a setup changes stays changed, so their order
// matters.
TEST_F(LobbySceneTest, EachReturnRouteRebuildsTheScreenTheBattleStartedFrom)
{
    PastTheTitle();
    Stage(1021)->SetStagePlayCount(1); // irrelevant neighbour; 1012 and 1022 stay uncleared
    struct Case
    {
        // `setup` stores the records the battle would have left and may be empty; `expected` is
        // the full list of messages, so an extra one fails as much as a missing one.
        Type_Battle type;
        std::function<void()> setup;
        std::vector<std::string> expected;
    };
    // Opens a parenthesis that each expected text has to close: after +
    // "Event_Stage_Filter(Beginner))" ends with one for the payload and one for the record.
    const std::string after = "Call_UI_MessageAfterPush(";
    const std::vector<Case> cases = {
        {Type_Battle::Stage, [&] { Store().SetInfo(Key::Battle_StageInfo, Stage(1012)); },
         {"Call_ChangeAction_Show", "Call_UI_Set(UIStage)", after + "Event_StageLobby_Enter(world 1))",
          after + "Event_Stage_Filter(Beginner))", after + "Call_UI_Push_Popup(UIStage_Ready))",
          after + "Call_UI_MessageAfterPush(Event_Stage_Info(stage 1012 index 2 boss false pre 1011)))"}},
        // The last Beginner stage, never cleared: the window opens again on it, as a boss.
        {Type_Battle::Stage, [&] { Store().SetInfo(Key::Battle_StageInfo, Stage(1022)); },
         {"Call_ChangeAction_Show", "Call_UI_Set(UIStage)", after + "Event_StageLobby_Enter(world 1))",
          after + "Event_Stage_Filter(Beginner))", after + "Call_UI_Push_Popup(UIStage_Ready))",
          after + "Call_UI_MessageAfterPush(Event_Stage_Info(stage 1022 index 12 boss true pre 1021)))"}},
        // Cleared with no next stage: only the list.
        {Type_Battle::Stage,
         [&] {
             // Clears 1022 in the shared player, so this case has to come after the one that
             // expects the stage uncleared. With no next stage the route stops after the world
             // record: no filter and no popup.
             Stage(1022)->SetStagePlayCount(1);
             Store().SetInfo(Key::Battle_StageInfo, Stage(1022));
         },
         {"Call_ChangeAction_Show", "Call_UI_Set(UIStage)", after + "Event_StageLobby_Enter(world 1))"}},
        {Type_Battle::Ether, {}, {"Call_UI_Set(UIAstrone_Dungeon)", after + "Event_AstroneDungeon_ChangedTap_Immedi(Mine))"}},
        {Type_Battle::Treasure, {}, {"Call_UI_Set(UIAstrone_Dungeon)", after + "Event_AstroneDungeon_ChangedTap_Immedi(Treasure))"}},
        {Type_Battle::Fountain, {}, {"Call_UI_Set(UIAstrone_Dungeon)", after + "Event_AstroneDungeon_ChangedTap_Immedi(Health))"}},
        {Type_Battle::Tower,
         [&] {
             // Made by hand for tower 1. The route takes only the tower id from it and looks the
             // tower up in the player's model.
             Store().SetInfo(Key::Battle_StageInfo, std::make_shared<Data_Stage_Tower>(
                                                        1, Table_Manager::Instance().GetData<Table_Stage_tower_list>(7101), ""));
         },
         {"Call_UI_Set(UIIllusion_Tower)", after + "Call_UI_Push_Popup(UIPhantomTower))",
          after + "Call_UI_MessageAfterPush(Event_PhantomTower_Enter(tower 1)))"}},
        {Type_Battle::FastMission, {}, {"Call_UI_Set(UIFastMission)"}},
        {Type_Battle::PvP, {}, {"Call_UI_Set(UIPvP_01)"}},
        {Type_Battle::PvP3vs3, {}, {"Call_UI_Set(UIPvP3vs3)"}},
        {Type_Battle::GuildRequest, [] { Store().SetInfo(Key::Battle_GuildRequestIndex, int32_t{4}); },
         {"Call_ChangeAction_Show", "Call_UI_Set(UIGuild)", after + "Call_Guild_Request(4))"}},
        {Type_Battle::GuildRequest, [] { Store().Remove(Key::Battle_GuildRequestIndex); },
         {"Call_ChangeAction_Show", "Call_UI_Set(UIGuild)", after + "Call_Guild_Request(0))"}},
        {Type_Battle::GuildRaid, {},
         {"Call_ChangeAction_Show", "Call_UI_Set(UIGuild)", after + "Call_Guild_RequsetCooperativeUIOpen)"}},
        {Type_Battle::StoryBattle,
         [] { Store().SetInfo(Key::Battle_StoryLowTableData, Table_Manager::Instance().GetData<Table_Story_low>(21)); },
         {"Call_UI_Set(UIStory)", after + "Event_Story_FilterChange(Main))", after + "Event_Story_ChapterSeleclt(chapter 2))"}},
        {Type_Battle::StoryBattle,
         [] { Store().SetInfo(Key::Battle_StoryLowTableData, Table_Manager::Instance().GetData<Table_Story_low>(1)); },
         {"Call_UI_Set(UIStory)", after + "Event_Story_FilterChange(Main))", after + "Event_Story_ChapterSeleclt(chapter 3))"}},
        {Type_Battle::StoryBattle,
         [] { Store().SetInfo(Key::Battle_StoryLowTableData, Table_Manager::Instance().GetData<Table_Story_low>(99)); },
         {"Call_UI_Set(UIStory)", after + "Event_Story_FilterChange(Main))", after + "Event_Story_ChapterSeleclt(chapter 0))"}},
        {Type_Battle::None, {}, {}},
        {static_cast<Type_Battle>(12), {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(c.type), EnumToString(c.type)));
        if (c.setup)
            c.setup();
        // Stored anew for each case, because the scene before has consumed it.
        Store().SetInfo(Key::Battle_Type, c.type);
        engine::GameObject* lobby = &Load()->GameObject();
        // At most one, not exactly one, since a type without a route posts nothing and leaves no
        // frame at all. This is read before Take clears the recorder.
        EXPECT_LE(Frames().size(), 1u) << "a route is posted for one frame";
        EXPECT_EQ(Take(), c.expected);
        EXPECT_FALSE(Store().ContainsKey(Key::Battle_Type));
        // Only error lines count against a route; lines of other types are let through.
        for (const auto& line : log.Lines())
            EXPECT_NE(line.type, engine::LogType::Error) << line.message;
        log.Clear();
        engine::GameObject::Destroy(lobby);
        // Gives the destroyed scene a frame to go before the next one is created.
        RunFrames(1);
    }
    // Keys the routes leave: the stage for the stage window, the guild request index.
    EXPECT_TRUE(Store().ContainsKey(Key::Battle_StageInfo));
}

// Follows the keys through three stages: the guild index stays after its route, the story keys go
// with theirs, and the battle's stage and options go when a game-event list arrives. The last part
// checks that the event found in a list is remembered.
TEST_F(LobbySceneTest, TheRoutesRemoveTheirKeysAsTheyGo)
{
    PastTheTitle();
    Store().SetInfo(Key::Battle_Type, Type_Battle::GuildRequest);
    Store().SetInfo(Key::Battle_GuildRequestIndex, int32_t{2});
    engine::GameObject::Destroy(&Load()->GameObject());
    EXPECT_TRUE(Store().ContainsKey(Key::Battle_GuildRequestIndex)) << "the guild window reads it too";

    Store().SetInfo(Key::Battle_Type, Type_Battle::StoryBattle);
    Store().SetInfo(Key::Battle_StoryLowTableData, Table_Manager::Instance().GetData<Table_Story_low>(1));
    // A lost battle, so that no delayed reward request turns up among the messages checked later.
    Store().SetInfo(Key::Battle_StoryLowTableResult, false);
    // This scene is kept alive to the end of the test, because the event it finds is held in the
    // scene itself.
    LobbyScene* scene = Load();
    EXPECT_FALSE(Store().ContainsKey(Key::Battle_StoryLowTableData));
    EXPECT_FALSE(Store().ContainsKey(Key::Battle_StoryLowTableResult));

    // Every game-event list drops the stage and its options; a list without a running
    // stamina event keeps the one found earlier.
    Store().SetInfo(Key::Battle_StageInfo, Stage(1011));
    Store().SetInfo(Key::Battle_Option, int32_t{1});
    EventController::GameEventInfo stamina;
    // Type 1 is what the scene looks for, and the period covers the fixed clock, so the event is
    // active.
    stamina.EventInfo.type = 1;
    stamina.EventInfo.from = "2026-01-01T00:00:00Z";
    stamina.EventInfo.until = "2026-12-31T00:00:00Z";
    // Running for the same period but of another type. It stands first in the first list, so the
    // search has to go past it, and alone in the second, which must not erase the event found
    // before.
    EventController::GameEventInfo other = stamina;
    other.EventInfo.type = 2;
    MessageManager::SendMessage(M::Response_GameEvent_List,
                                std::make_shared<std::vector<EventController::GameEventInfo>>(
                                    std::vector<EventController::GameEventInfo>{other, stamina}));
    RunFrames(2);
    EXPECT_FALSE(Store().ContainsKey(Key::Battle_StageInfo));
    EXPECT_FALSE(Store().ContainsKey(Key::Battle_Option));
    MessageManager::SendMessage(M::Response_GameEvent_List,
                                std::make_shared<std::vector<EventController::GameEventInfo>>(
                                    std::vector<EventController::GameEventInfo>{other}));
    RunFrames(2);
    // The scene that saw the event hands it to the stage list it reopens.
    Store().SetInfo(Key::Battle_StageInfo, Stage(1022));
    // Cleared and without a next stage, so the route is reduced to three messages and the one with
    // the world record comes last.
    Stage(1022)->SetStagePlayCount(1);
    Store().SetInfo(Key::Battle_Type, Type_Battle::Stage);
    // Drops what the story route posted, leaving only the messages of the call below.
    recorder->Clear();
    // Called directly because this scene has already received its model, and a further one sent
    // over the bus would not count.
    scene->SetUserData(player);
    RunFrames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Call_ChangeAction_Show", "Call_UI_Set(UIStage)",
                                                "Call_UI_MessageAfterPush(Event_StageLobby_Enter(world 1 with event))"}));
}

// Covers both reasons for the fallback, a missing or unfit record and a missing template. Only the
// routes that closed the curtain are expected to send Call_ChangeAction_Hide before the lobby is
// set.
TEST_F(LobbySceneTest, ARouteWithoutItsRecordOrItsScreenOpensTheLobby)
{
    PastTheTitle();
    // No guild window and no dungeon yet; the others are there.
    engine::Templates::Clear();
    // UIGuild and UIAstrone_Dungeon are left out on purpose; the other routes tested here have
    // their window, so they can fail only for want of a record.
    for (const char* window : {"UILobby_01", "UIStage", "UIIllusion_Tower", "UIStory"})
        RegisterWindow(window);
    struct Case
    {
        const char* name;
        Type_Battle type;
        std::function<void()> setup;
        std::vector<std::string> expected;
        // A piece of text that the one error line has to contain, to show that the route failed
        // for the expected reason.
        const char* error;
    };
    // Some setups store a key the route does not need, such as Battle_Option or a story result
    // without an episode, to prove that a failing route still removes it.
    const std::vector<Case> cases = {
        {"stage without a stage", Type_Battle::Stage, [] { Store().SetInfo(Key::Battle_Option, int32_t{1}); },
         {"Call_ChangeAction_Show", "Call_ChangeAction_Hide", "Call_UI_Set(UILobby_01)"}, "no stage"},
        {"tower with an ordinary stage", Type_Battle::Tower,
         [&] { Store().SetInfo(Key::Battle_StageInfo, Stage(1011)); }, {"Call_UI_Set(UILobby_01)"}, "tower"},
        {"guild request without a guild window", Type_Battle::GuildRequest,
         {},
         {"Call_ChangeAction_Show", "Call_ChangeAction_Hide", "Call_UI_Set(UILobby_01)"}, "UIGuild"},
        {"guild raid without a guild window", Type_Battle::GuildRaid, {},
         {"Call_ChangeAction_Show", "Call_ChangeAction_Hide", "Call_UI_Set(UILobby_01)"}, "UIGuild"},
        {"dungeon without its window", Type_Battle::Ether, {}, {"Call_UI_Set(UILobby_01)"},
         "UIAstrone_Dungeon"},
        {"story without an episode", Type_Battle::StoryBattle,
         [] { Store().SetInfo(Key::Battle_StoryLowTableResult, true); }, {"Call_UI_Set(UILobby_01)"},
         "StoryBattle NULL"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.setup)
            c.setup();
        Store().SetInfo(Key::Battle_Type, c.type);
        // Cleared after the setup, so that the counts below cover only what the scene logs.
        log.Clear();
        engine::GameObject::Destroy(&Load()->GameObject());
        RunFrames(1);
        EXPECT_EQ(Take(), c.expected);
        // The empty text matches any message, so this counts all error lines; the next check then
        // pins that single line to its cause.
        EXPECT_EQ(log.Count("", engine::LogType::Error), 1u);
        EXPECT_EQ(log.Count(c.error, engine::LogType::Error), 1u);
        // For the tower only Battle_Type is checked, because that route leaves the stage record in
        // the store.
        for (Key key : {Key::Battle_Type, Key::Battle_StageInfo, Key::Battle_Option, Key::Battle_StoryLowTableData,
                        Key::Battle_StoryLowTableResult})
            if (c.type != Type_Battle::Tower || key == Key::Battle_Type)
                EXPECT_FALSE(Store().ContainsKey(key)) << EnumToString(key);
        // Removes what the tower case left behind, so that the next case starts without a stage.
        Store().Remove(Key::Battle_StageInfo);
    }
}

// The request needs a stored win and an episode not yet rewarded. Each case checks first that
// nothing is sent early, then that the request is there or stays away.
TEST_F(LobbySceneTest, TheStoryRewardIsAskedForAfterAnUnrewardedWinOnly)
{
    PastTheTitle();
    player->SetStoryRewardIds({12});
    struct Case
    {
        int32_t episode;
        // Three states: won, lost, and no result at all, for which nothing is stored and the scene
        // has to read a loss.
        std::optional<bool> won;
        bool asks;
    } cases[] = {
        {21, true, true},          // won, not yet rewarded
        {21, false, false},        // lost
        {21, std::nullopt, false}, // no result stored
        {12, true, false},         // already rewarded
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(fmt::format("episode {} won {}", c.episode, c.won ? int(*c.won) : -1));
        Store().SetInfo(Key::Battle_Type, Type_Battle::StoryBattle);
        Store().SetInfo(Key::Battle_StoryLowTableData, Table_Manager::Instance().GetData<Table_Story_low>(c.episode));
        if (c.won)
            Store().SetInfo(Key::Battle_StoryLowTableResult, *c.won);
        // Load is not used here, as the frames it runs would blur the count of frames on which the
        // delay is checked.
        LobbyScene* scene = engine::GameObject::Create("LobbyScene")->AddComponent<LobbyScene>();
        RunFrames(1);
        MessageManager::SendMessage(M::Event_Info_UserData, player);
        // The model arrives in the next frame; 0.15 game s are 9 frames of 1/60 s after it.
        RunFrames(9);
        auto requests = [&] { return recorder->Count(M::Request_Net_Packet); };
        // The model arrives in frame 1 and the request falls due nine frames later, in frame 10.
        // After nine frames it must not be there yet; the two run next reach frame 11, one more
        // than needed.
        EXPECT_EQ(requests(), 0u) << "not before 0.15 game seconds";
        RunFrames(2);
        // An assertion that stops the test, because reading the last message below needs at least
        // one to be there.
        ASSERT_EQ(requests(), c.asks ? 1u : 0u);
        if (c.asks)
        {
            // The last message of all: the request comes after those that set up the story window.
            EXPECT_EQ(Take().back(), "Request_Net_Packet(UserStories)");
            EXPECT_EQ(GameAnalyticsManager::Instance().StoryID, c.episode);
        }
        // The cases without a request never call Take, so their window messages have to be dropped
        // here.
        recorder->Clear();
        engine::GameObject::Destroy(&scene->GameObject());
        RunFrames(1);
    }
}

// Checks the lookup in the player's model first, then the arithmetic used for stages it does not
// list.
TEST_F(LobbySceneTest, TheStageIndexIsThePositionAmongTheWorldsStagesOfItsKind)
{
    struct Case
    {
        int32_t id;
        int32_t index;
    } cases[] = {
        {1011, 1}, {1022, 12}, {1023, 1}, // the regular numbering
        {1030, 2}, {2001, 1}, {2002, 2},  // irregular ids, which the id arithmetic gets wrong
    };
    // Stage 1030 is the second of its kind in world 1 and gives 2, though its id alone would give
    // (30 - 11) % 12 + 1 = 8. Stage 2002 gives 2, where the id would be clamped to 1.
    for (const Case& c : cases)
        EXPECT_EQ(LobbyScene::StageIndex(player.get(), *Stage(c.id)), c.index) << c.id;
    // Stages the model does not list fall back to the id arithmetic, never below 1.
    Data_Stage unlisted;
    // 2011 gives (11 - 11) % 12 + 1 = 1 and 3016 gives 5 + 1 = 6. For 1010 the remainder is -1 and
    // the sum 0, for 1005 it is -6 and the sum -5; both are raised to 1.
    for (const auto& [id, index] : std::vector<std::pair<int32_t, int32_t>>{{2011, 1}, {3016, 6}, {1010, 1}, {1005, 1}})
    {
        unlisted.StageID = id;
        // Worlds 1 and 2 are in the tables but do not list these ids, and there is no world 3, so
        // the fallback is reached from a known and from an unknown world.
        unlisted.WorldID = id / 1000;
        EXPECT_EQ(LobbyScene::StageIndex(player.get(), unlisted), index) << id;
    }
}

// Shows the lobby again and again in one scene while the tutorial flag, the reward and the stored
// flags change between showings, so each check depends on the state the earlier ones left.
TEST_F(LobbySceneTest, EachLobbyShowingRunsItsChecksInOrder)
{
    PastTheTitle();
    // Set at game start: the first showing skips the daily re-sync.
    Store().SetInfo(Key::Init, true);
    Load();
    // Drops whatever loading posted, so that the first showing is compared from an empty record.
    Take();
    // Announces a window as shown, waits for the scene's answers to arrive and returns them.
    auto show = [&](const char* name = "UILobby_01") {
        MessageManager::SendMessage(M::Event_UI_Showed, std::string(name));
        RunFrames(2);
        return Take();
    };
    EXPECT_TRUE(show("UIShop_01").empty()) << "other screens do nothing";
    TutorialDataManager::Instance().IsTutorialPlay = true;
    // The only showing without the daily check, as Init is still stored; the scene removes it
    // during this showing, so the next ones include the check.
    EXPECT_EQ(show(), (std::vector<std::string>{"Request_Net_Packet(Notices)", "Call_ContentNotice_Update"}));
    EXPECT_FALSE(Store().ContainsKey(Key::Init));
    // Set while the tutorial still runs, to show that the tutorial holds back the reward popup as
    // well.
    player->SetWelcomeBackReward(3);
    EXPECT_EQ(show(), (std::vector<std::string>{"Request_Net_Packet(UserCheckDaily)", "Request_Net_Packet(Notices)",
                                                "Call_ContentNotice_Update"}))
        << "no welcome-back popup or event window during a tutorial";
    // The event flag must still be unset, or the event window would never open once the tutorial
    // is over.
    EXPECT_FALSE(Store().ContainsKey(Key::Event));
    TutorialDataManager::Instance().IsTutorialPlay = false;
    const std::vector<std::string> welcome = {"Request_Net_Packet(UserCheckDaily)", "Request_Net_Packet(Notices)",
                                              "Call_ContentNotice_Update", "Call_UI_Push_Popup(UIRestReward)"};
    EXPECT_EQ(show(), welcome);
    EXPECT_EQ(show(), welcome) << "at each showing while one is pending";
    // With no reward pending the showing gets as far as the event window, which the popup had held
    // back until now.
    player->SetWelcomeBackReward(0);
    EXPECT_EQ(show(), (std::vector<std::string>{"Request_Net_Packet(UserCheckDaily)", "Request_Net_Packet(Notices)",
                                                "Call_ContentNotice_Update", "Call_Event_Show"}));
    EXPECT_EQ(show().back(), "Call_ContentNotice_Update") << "the event window once per run";
}

// Loads the scene after a battle that was both sped up and paused.
TEST_F(LobbySceneTest, StartingTheSceneClearsTheLastStageAndTheBattlesTimeScale)
{
    // Any value will do, because the scene removes the key without reading it.
    Store().SetInfo(Key::Log_StageInfo, int32_t{1011});
    TimeManager::SetBaseSpeed(2.0f);
    // Paused on top of the double speed: the time scale has to be back at 1 after the load, so
    // restoring the base speed must end the pause too.
    TimeManager::Pause();
    Load();
    EXPECT_FALSE(Store().ContainsKey(Key::Log_StageInfo));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace
