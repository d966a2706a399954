// The account, heroine, stage and maze replies of the user-state controller, and the battle
// hand-off of stage, tower and maze starts through the scene switcher.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "boot/SceneController.h"
#include "boot/SceneFactories.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/Type_Achievement.h"
#include "core/testing/BusRecorder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Building.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Maze.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_AstronReward.h"
#include "net/Packet_DungeonBuffReset.h"
#include "net/Packet_DungeonComplete.h"
#include "net/Packet_DungeonReset.h"
#include "net/Packet_DungeonRewards.h"
#include "net/Packet_DungeonStart.h"
#include "net/Packet_DungeonTicket.h"
#include "net/Packet_GiftList.h"
#include "net/Packet_GiftReceive.h"
#include "net/Packet_HeroConsumable.h"
#include "net/Packet_HeroRecruit.h"
#include "net/Packet_Heroes.h"
#include "net/Packet_ItemSell.h"
#include "net/Packet_Login.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_StageQuick.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_Team.h"
#include "net/Packet_TowerStage.h"
#include "net/Packet_UserStories.h"
#include "net/Packet_UserWalcomBackReward.h"
#include "net/Packet_WorldSearchComplete.h"
#include "platform/Analytics.h"
#include "tables/Table_Character.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Maze_set_monster.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"
#include "tables/Table_Story.h"
#include "tables/Table_World.h"
#include "ui/testing/GameLogRecorder.h"
#include "user/testing/FlagUserController.h"
#include "user/testing/ScriptedCurtain.h"

namespace
{

using Network::PacketID;
using GA = GameAnalyticsManager;
using A = Type_Achievement;

// A signed-in account: heroines 1001 and 1003, four teams, world 1 with stage 101, tower 1 with
// floors 7101 and 7102, the maze at level 1, two buildings, three gifts.
constexpr char LoginJson[] = R"({"user_id":"u1","level":5,"exp":10,"cash":100,"gold":500,"heart":30,
  "max_heart":60,"heart_regen_interval":300,"heart_regen_amount":1,"heart_next_regen_seconds":100,
  "worlds":[{"world_id":1,"progress":0}],
  "teams":[{"name":"A","formation_id":1,"hero_ids":[1001,0,0,0],"leader_hero_id":1001},
           {"name":"B","formation_id":1,"hero_ids":[1003,0,0,0],"leader_hero_id":1003},
           {"name":"C","formation_id":1,"hero_ids":[0,0,0,0],"leader_hero_id":0},
           {"name":"D","formation_id":1,"hero_ids":[0,0,0,0],"leader_hero_id":0}],
  "formations":[{"formation_id":1,"level":1,"exp":0}],
  "tower_unlocked_ids":[1],"tower_levels":[{"tower_id":1,"level":0}],
  "buildings":[{"level":1,"exp":0},{"level":1,"exp":0}],
  "dungeon":{"level":0,"ticket":1,"dead_hero_ids":[],"buffs":[],"reward_ids":[]},
  "gift_count":3,"tutorials":[]})";

// These levels are the "before" values of the tests: 3 for heroine 1001 and 7 for heroine 1003.
// Heroine 1005 is in the character table but not in this list, which leaves her free to be
// recruited.
constexpr char HeroesJson[] = R"({"heroes":[{"hero_id":1001,"level":3,"exp":5,"max_level":60},
  {"hero_id":1003,"level":7,"exp":0,"max_level":60}]})";

// Brings up a controller with a signed-in account and lets a test feed it replies as JSON. The
// recorder captures the bus messages that follow and the recording analytics the events, while the
// model is read through User(). Both records are empty when a test body starts.
class RepliesTest : public engine::testing::EngineTest
{
public:
    RepliesTest()
    {
        auto recording = std::make_unique<platform::RecordingAnalytics>();
        // The raw pointer is taken before the move, since ownership passes to platform::Analytics
        // on the next line. It stays usable until the destructor puts nullptr in its place.
        analytics = recording.get();
        platform::Analytics::SetCurrent(std::move(recording));
        GA::Instance().SetEnable(true);
        // The UI state, the tutorial flag and the saved keys live outside the fixture object, so
        // what an earlier test left there is reset before the account is built.
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
        SaveManager::SetString(SaveManager::Key::UserID, "u1");
        SaveManager::DeleteKey(SaveManager::Key::NewValkyries);
        SaveManager::DeleteKey(SaveManager::Key::LastPlayedWorldID);

        // The image keys matter to the story test: hero_bell belongs to heroine 1003 and is also
        // the image of story chapter 1.
        tables.Set<Table_Character>("id,grade,stat_id,image_key\n1001,1,1,hero_aster\n1003,1,1,hero_bell\n1005,1,1,hero_cora\n");
        tables.Set<Table_Formation_Info>("id,character_formation_info\n1,1.1#1.2#1.3#1.4\n");
        tables.Set<Table_World>("id,local_enter_level\n1,1\n2,1\n");
        tables.Set<Table_Stage>("id,world_id,stage_type\n"
                                "101,1,2\n"     // a story stage of world 1
                                "2034,2,1\n"    // counted by StageClear7
                                "9001,5,2\n"    // an event stage: world 5 has no map model
                                "19999,0,6\n"   // astron stages by id band
                                "20001,0,6\n"
                                "30001,0,6\n"
                                "40001,0,6\n");
        tables.Set<Table_Stage_tower>("id\n1\n");
        tables.Set<Table_Stage_tower_list>("id,st_floor,st_stemina\n7101,1,5\n7102,1,5\n");
        // Chapter 1 has an image and lists stories 101 and 102; chapter 2 has no image and lists
        // 1, 2 and 3. Stories 50 and 100 are in neither list.
        tables.Set<Table_Story>("id,image,story_low_num\n1,hero_bell,101#102\n2,,1#2#3\n");
        // There is one maze level, so a clear level past it finds no row. The row's stage_phase 7
        // is also the id of the monster set row below.
        tables.Set<Table_Stage_maze>("id,need_energy,stage_phase,stage_level,stage_level_up,skill_level,"
                                     "stage_background\n1,6,7,10,0,3,map_a\n");
        tables.Set<Table_Enemy>("id,hp,image_key\n1,100,slime\n");
        tables.Set<Table_Stage_enemy_placement>("stage_id,wave,phase_type,phase_ai,enemy_id,boss_check,"
                                                "enemy_formation_info\n1,1,1,ai_one,1,0,1.1\n");
        tables.Set<Table_Maze_set_monster>("id,stage_phase,phase_data\n7,1#2#3#4#5#6,1\n");
        tables.Load();

        // The factory must be registered before the scene is loaded. BuildFirstScene fills in
        // `scenes`, `controller` and `recorder`, and until it has run User() and Reply() have
        // nothing to work on.
        SceneFactories::Register(*engine, [this](engine::Scene&) { BuildFirstScene(); });
        engine->LoadScene(SceneController::FirstSceneName(), false);
        RunFrames(1);
        Reply(std::make_shared<Network::Packet_Login>(), LoginJson);
        Reply(std::make_shared<Network::Packet_Heroes>(), HeroesJson);
        // Signed in: the login chain has ended, so no reply posts a further request.
        controller->SetFlags(true, false, true);
        // Lets messages still waiting from the sign-in go out, so that the two Clear calls below
        // remove them and the counts in a test start from zero.
        RunFrames(1);
        recorder->Clear();
        analytics->Clear();
    }
    // Undoes the changes to the singletons so that the next test does not inherit them. After
    // SetCurrent(nullptr) the `analytics` pointer must not be used.
    ~RepliesTest() override
    {
        GA::Instance().SetEnable(false);
        GA::Instance().StoryID = 0;
        GA::Instance().Request_ItemID = 0;
        TutorialDataManager::Instance().IsTutorialPlay = false;
        platform::Analytics::SetCurrent(nullptr);
    }

    void BuildFirstScene()
    {
        engine::GameObject* root = engine::GameObject::Create(SceneController::FirstSceneName());
        root->AddComponent<MessageController>();
        scenes = root->AddComponent<SceneController>();
        root->AddComponent<user_testing::ScriptedCurtain>();
        controller = root->AddComponent<user_testing::FlagUserController>();
        // Just the listed message IDs are recorded. Tests index into Messages() and compare Ids()
        // exactly, so adding an ID to this list can shift positions or break those comparisons.
        recorder = root->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Call_Scene_MesssageAfterLoad, MessageID::Call_Scene_Load, MessageID::Call_Battle_LoadingStart,
            MessageID::Event_Battle_ResultPreInfo, MessageID::Event_InfoUpdate_MazeData,
            MessageID::Event_InfoUpdate_AllyTeam, MessageID::Call_Popup_ShowDialog_Error,
            MessageID::Request_Net_Packet});
        // Starting a battle replaces the scene; without this the controller, the switcher and the
        // recorder would go with the old one while the test still holds pointers to them.
        engine->DontDestroyOnLoad(root);
    }

    Data_User& User() { return *controller->UserData(); }

    /// Reads `json` into `packet` and hands it to the reply frame as the request queue does:
    /// the frame runs in the next engine frame.
    void Reply(const std::shared_ptr<Network::Packet_Base>& packet, const std::string& json)
    {
        // A fatal assertion in a helper ends the helper and not the test that called it, so after
        // malformed JSON the test goes on with an unchanged model.
        ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        MessageManager::SendMessage(MessageID::Response_Net_UserDataUpdate, packet);
        // On return the model changes are done, but messages the handler deferred are not out yet;
        // a test that checks those runs one more frame.
        RunFrames(1);
    }
    // Dereferences the achievement entry without a check, so the type has to exist in the model.
    int32_t Counter(A type) { return User().GetAchievementInfo(static_cast<int32_t>(type))->lifetime; }
    bool HasLog() { return !UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::Log_StageInfo).IsEmpty(); }
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> sent;
        for (const auto& event : analytics->Events())
            sent.push_back(event.ToString());
        return sent;
    }
    // rfind with start position 0 can match at the very beginning and nowhere else, which makes it
    // a prefix test that does not search the rest of the line.
    bool SentStartingWith(const std::string& prefix) const
    {
        for (const auto& line : Sent())
            if (line.rfind(prefix, 0) == 0)
                return true;
        return false;
    }
    // Gives an empty name while the switcher has no current scene, so the comparisons made during
    // a scene change need no null check of their own.
    std::string Current() const
    {
        engine::GameObject* root = scenes->CurrentScene();
        return root != nullptr ? root->Name() : std::string();
    }

    model_testing::FixtureTables tables;
    // These four pointers do not own their targets: three are components of the scene root, and
    // the last belongs to platform::Analytics.
    SceneController* scenes = nullptr;
    user_testing::FlagUserController* controller = nullptr;
    BusRecorder* recorder = nullptr;
    platform::RecordingAnalytics* analytics = nullptr;
};

std::shared_ptr<Network::Packet_StageStart> StageStart(int32_t stageId)
{
    return std::make_shared<Network::Packet_StageStart>(stageId);
}

// The heart value 24 is 6 below the 30 of the login, which is the spent stamina the last test
// expects. The token is pasted in unescaped, so it must not contain a quote or a backslash.
std::string StartReply(int32_t stageId, int32_t teamIndex, const std::string& token = "tok", int32_t victory = 0)
{
    return R"({"heart":24,"heart_next_regen_seconds":50,"team_index":)" + std::to_string(teamIndex) +
           R"(,"stage":{"stage_id":)" + std::to_string(stageId) + R"(,"play":1,"victory":)" +
           std::to_string(victory) + R"(,"token":")" + token + R"("}})";
}

// With std::nullopt the request carries no star at all, which lets the tests tell a missing star
// from a star of 0.
std::shared_ptr<Network::Packet_StageComplete> Complete(int32_t stageId, std::optional<int32_t> star)
{
    auto packet = std::make_shared<Network::Packet_StageComplete>(stageId);
    packet->RequestData()->star = star;
    return packet;
}

// The reply reports a victory whatever the star was, so a case that is expected to fail shows that
// the outcome is taken from the request.
std::string ResultReply(int32_t stageId)
{
    return R"({"stage":{"stage_id":)" + std::to_string(stageId) + R"(,"victory":1},"level":6})";
}

} // namespace

// Each start: the reply's frame posts both scene messages deferred, the delivery first; the
// scene switcher loads the battle scene and delivers Call_Battle_LoadingStart with the ready
// record once the scene's root is found.
TEST_F(RepliesTest, StartsHandTheirReadyRecordToTheLoadedBattleScene)
{
    struct Case
    {
        const char* what;
        // A factory rather than a ready packet, because Reply writes the response into the packet
        // and each run therefore needs a fresh one.
        std::function<std::shared_ptr<Network::Packet_Base>()> packet;
        std::string json;
        bool tutorial;
        std::string scene;
    };
    const Case cases[] = {
        {"world stage", [] { return StageStart(101); }, StartReply(101, 1), false, "BattleStageScene"},
        {"event stage", [] { return StageStart(9001); }, StartReply(9001, 0, "evt", 2), false, "BattleStageScene"},
        {"tutorial", [] { return StageStart(101); }, StartReply(101, 0), true, "BattleTutorialScene"},
        {"tower floor",
         [] {
             // The tower reply names no team, so the index is placed in the request; index 1 is
             // team B of the login.
             auto tower = std::make_shared<Network::Packet_TowerStage>(7102);
             tower->RequestData()->team_index = 1;
             return tower;
         },
         R"({"token":"unused"})", false, "BattleStageScene"},
        {"maze", [] { return std::make_shared<Network::Packet_DungeonStart>(); }, R"({"dungeon_token":"run-1"})",
         false, "BattleMazeScene"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // World stage and tutorial start the same stage 101; this flag alone makes the expected
        // scene differ. It is assigned for each case so that the tutorial case does not affect
        // those after it.
        TutorialDataManager::Instance().IsTutorialPlay = c.tutorial;
        recorder->Clear();
        std::string rootAtDelivery;
        // The scene name is captured inside the reaction, at the moment of delivery. Reading it
        // after the frames below would pass even if the message had come before the scene.
        recorder->SetReaction([&](BusRecorder&, const BusRecorder::Received& m) {
            if (m.id == MessageID::Call_Battle_LoadingStart)
                rootAtDelivery = Current();
        });
        Reply(c.packet(), c.json);
        // Reply has already run one frame, so an empty record here means the handler queued both
        // messages instead of sending them at once.
        EXPECT_TRUE(recorder->Messages().empty()) << "both scene messages are deferred";
        RunFrames(1);
        // The order matters: the switcher must hold the message to deliver before it is told to
        // load. The order also fixes the indices used below, 0 for the delivery, 1 for the load
        // and 2 for the battle start.
        ASSERT_EQ(recorder->Ids(),
                  (std::vector<MessageID>{MessageID::Call_Scene_MesssageAfterLoad, MessageID::Call_Scene_Load}));
        EXPECT_EQ(recorder->Messages()[1].data.ValueOr<SceneName>(SceneName::None),
                  c.scene == "BattleStageScene"      ? SceneName::BattleStageScene
                  : c.scene == "BattleTutorialScene" ? SceneName::BattleTutorialScene
                                                     : SceneName::BattleMazeScene);
        // The frame in which the switcher has found the new scene's root (the previous one gone).
        const engine::Ref<engine::GameObject> previous(scenes->CurrentScene());
        int64_t foundFrame = -1;
        for (int frame = 0; frame < 12; ++frame)
        {
            RunFrames(1);
            // The name alone is not enough. World stage and event stage follow each other in the
            // same BattleStageScene, so the old root would match at once; the reference has to
            // have gone empty first. The check on foundFrame keeps the first match.
            if (foundFrame < 0 && !previous && Current() == c.scene)
                foundFrame = engine::Time::FrameCount();
        }
        // Counted over the full twelve frames, so a second delivery would be noticed too.
        ASSERT_EQ(recorder->Count(MessageID::Call_Battle_LoadingStart), 1u);
        const auto& start = recorder->Messages()[2];
        EXPECT_EQ(start.id, MessageID::Call_Battle_LoadingStart);
        EXPECT_EQ(rootAtDelivery, c.scene);
        EXPECT_EQ(start.frame, foundFrame + 1) << "delivered one frame after the root is found";

        if (c.scene == "BattleMazeScene")
        {
            const auto ready = start.data.As<Msg_BattleMazeReady>();
            ASSERT_TRUE(ready);
            EXPECT_EQ(ready->UserData, controller->UserData());
            // Compares pointers, not contents: what the battle does to its maze must not show in
            // the user's model.
            EXPECT_NE(ready->MazeData, User().MazeData()) << "the battle runs on a copy";
            continue;
        }
        const auto ready = start.data.As<Msg_BattleStageReady>();
        ASSERT_TRUE(ready && ready->StageData && ready->AllyTeamData);
        EXPECT_EQ(ready->UserData, controller->UserData());
        // Pointer equality again, this time expecting the same object: stage battles get the
        // model's own team, while the maze is handed over as a copy.
        EXPECT_EQ(ready->AllyTeamData, User().LastPlayedTeam());
        // World 5 is not among the user's worlds, so the model has no stage 9001. The record still
        // carries a stage with the ID and token from the reply.
        if (std::string(c.what) == "event stage")
        {
            EXPECT_FALSE(User().GetStageData(9001));
            EXPECT_EQ(ready->StageData->StageID, 9001);
            EXPECT_EQ(ready->StageData->Token, "evt");
        }
        else if (std::string(c.what) == "tower floor")
            EXPECT_EQ(ready->StageData, User().GetTowerStageData(7102));
        else
            EXPECT_EQ(ready->StageData, User().GetStageData(101)) << "the model's own stage";
    }
    // Checked after the last case. The maze start runs after the tower start and leaves the stage
    // log at floor 7102.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::LastPlayedWorldID, 0), 1);
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::Log_StageInfo).ValueOr<int32_t>(0),
              7102);
}

// A start whose team or stage is missing keeps the reply's model changes but enters no battle.
TEST_F(RepliesTest, AStartWithoutItsTeamOrStageLoadsNoBattle)
{
    struct Case
    {
        const char* what;
        std::function<std::shared_ptr<Network::Packet_Base>()> packet;
        std::string json;
        const char* line;
        int32_t lastTeam;
    };
    // Index 7 lies beyond the four teams of the login, and floor 7999 is not in the tower table.
    // The first case fails for want of a team, the second for want of a stage.
    const Case cases[] = {
        {"no team at the index", [] { return StageStart(101); }, StartReply(101, 7), "StageStart TeamData:NULL", 7},
        {"no stage on the floor",
         [] {
             auto tower = std::make_shared<Network::Packet_TowerStage>(7999);
             tower->RequestData()->team_index = 2;
             return tower;
         },
         "{}", "TowerStage StageData:NULL", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Created anew for each case, so the expected count of 1 covers the current start alone.
        ui_testing::GameLogRecorder log;
        recorder->Clear();
        Reply(c.packet(), c.json);
        // Twelve frames are as long as the successful starts are given, so a scene load that
        // merely came late would still be counted.
        RunFrames(12);
        EXPECT_EQ(recorder->Count(MessageID::Call_Scene_Load), 0u);
        EXPECT_EQ(recorder->Count(MessageID::Call_Scene_MesssageAfterLoad), 0u);
        EXPECT_EQ(recorder->Count(MessageID::Call_Popup_ShowDialog_Error), 1u);
        EXPECT_EQ(log.Count(c.line), 1u);
        EXPECT_FALSE(HasLog());
        // The index is stored as received: 7 stays in the model even though no team exists there.
        EXPECT_EQ(User().LastPlayedTeamIndex(), c.lastTeam) << "the reply's model changes stay";
    }
    // The 24 comes from the first case; the tower reply is an empty object and leaves it alone.
    EXPECT_EQ(User().Heart()->Value(), 24);
}

TEST_F(RepliesTest, TheResultSnapshotHoldsTheValuesFromBeforeTheReply)
{
    // Filled by the reaction below with the levels the model shows while the snapshot is being
    // delivered. The snapshot's own values could not prove that the model was still unchanged at
    // that time.
    std::vector<int32_t> levelsSeen;
    std::shared_ptr<Msg_BattleResultPreInfos> snapshot;
    recorder->SetReaction([&](BusRecorder&, const BusRecorder::Received& m) {
        if (m.id != MessageID::Event_Battle_ResultPreInfo)
            return;
        snapshot = m.data.As<Msg_BattleResultPreInfos>();
        levelsSeen = {User().Level(), User().GetValkyrie(1003)->Level};
    });
    // Heroine 4242 is unknown to the account and stands between two known ones, which tests that
    // she is skipped without ending the walk or leaving a gap.
    Reply(Complete(101, 1), R"({"stage":{"stage_id":101,"victory":1},"level":6,"exp":0,
        "updated_heroes":[{"hero_id":1003,"level":9,"max_level":60},{"hero_id":4242,"level":1,"max_level":60},
                          {"hero_id":1001,"level":4,"max_level":60}]})");
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->UserLevel, 5.0f);
    ASSERT_EQ(snapshot->ValkyrieInfos.size(), 2u) << "only the heroines the model holds";
    // The entry points at the model's own heroine, whose level is 9 once the reply is applied. The
    // old level 7 therefore has to be stored beside it as a number.
    EXPECT_EQ(snapshot->ValkyrieInfos[0].CurrentData, User().GetValkyrie(1003));
    EXPECT_EQ(snapshot->ValkyrieInfos[0].Level, 7);
    // The second entry is heroine 1001 with her old level 3: the snapshot keeps the order of the
    // reply with 4242 left out.
    EXPECT_EQ(snapshot->ValkyrieInfos[1].Level, 3);
    EXPECT_EQ(levelsSeen, (std::vector<int32_t>{5, 7})) << "delivered before any change";
    EXPECT_EQ(User().Level(), 6);
    EXPECT_EQ(User().GetValkyrie(1003)->Level, 9);
}

TEST_F(RepliesTest, StageResultsCountClearsByKindAndBand)
{
    struct Case
    {
        const char* what;
        int32_t stage;
        std::optional<int32_t> star;
        bool quick;
        // Lists counters that must stay at 0 as well as those that must rise, so a stage counted
        // under a wrong kind is caught.
        std::vector<std::pair<A, int32_t>> counters; // expected lifetime counts
        bool logKept;
        // With nullptr the progression event is not checked; it does not mean that none was sent.
        const char* progression; // prefix of the progression event, or none
    };
    // Stages 19999 to 40001 share one stage type, so the ID decides: 20001 counts as mine, 30001
    // as treasure and 40001 as health, while 19999 raises just the general astron counter. The
    // sweep has no star either, yet counts as a clear, unlike the first case.
    const std::vector<Case> cases = {
        {"no star", 101, std::nullopt, false, {{A::AdventureProgress, 0}}, true, "Progression Fail"},
        {"zero stars", 101, 0, false, {{A::AdventureProgress, 0}}, true, "Progression Fail"},
        {"story clear", 2034, 3, false, {{A::AdventureProgress, 1}, {A::StageClear7, 1}}, false, nullptr},
        {"mine", 20001, 1, false, {{A::AstronMineClear, 1}, {A::AstronClear, 1}, {A::AstronTreasureClear, 0}}, false,
         "Progression Complete"},
        {"below the bands", 19999, 1, false, {{A::AstronMineClear, 0}, {A::AstronClear, 1}}, false, nullptr},
        {"treasure", 30001, 1, false, {{A::AstronTreasureClear, 1}, {A::AstronMineClear, 0}}, false, nullptr},
        {"health", 40001, 1, false, {{A::AstronHealthClear, 1}, {A::AstronClear, 1}, {A::AstronTreasureClear, 0}},
         false, nullptr},
        {"sweep", 101, std::nullopt, true, {{A::AdventureProgress, 1}}, false, "Progression Complete"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The cases share one account and several raise the same counter, so the listed ones go
        // back to 0; otherwise AstronClear would carry over from the mine case to the next.
        for (const auto& [type, count] : c.counters)
            User().GetAchievementInfo(static_cast<int32_t>(type))->lifetime = 0;
        // Put in place before each result, so that its absence afterwards shows the result removed
        // it. A lost fight leaves it where it is.
        UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::Log_StageInfo, c.stage);
        analytics->Clear();
        if (c.quick)
            Reply(std::make_shared<Network::Packet_StageQuick>(c.stage), ResultReply(c.stage));
        else
            Reply(Complete(c.stage, c.star), ResultReply(c.stage));
        for (const auto& [type, count] : c.counters)
            EXPECT_EQ(Counter(type), count) << EnumToString(type);
        EXPECT_EQ(HasLog(), c.logKept);
        if (c.progression)
            EXPECT_TRUE(SentStartingWith(c.progression)) << ::testing::PrintToString(Sent());
    }
}

TEST_F(RepliesTest, WorldSearchUpdatesOnlyTheBuildingsTheModelHas)
{
    // The reply holds three buildings, the model two. Entries are matched by position, and the
    // third one neither creates a building nor disturbs the first two.
    Reply(std::make_shared<Network::Packet_WorldSearchComplete>(1),
          R"({"cash":90,"buildings":[{"level":2,"exp":5},{"level":3,"exp":6},{"level":9,"exp":9}]})");
    EXPECT_EQ(User().GetBuilding(0)->Level, 2);
    EXPECT_EQ(User().GetBuilding(1)->Level, 3);
    EXPECT_FALSE(User().GetBuilding(2));
    EXPECT_EQ(User().Diamond(), 90);
    EXPECT_EQ(Counter(A::WorldSearch), 1);
}

TEST_F(RepliesTest, AccountAndHeroineCases)
{
    struct Case
    {
        const char* what;
        std::function<std::shared_ptr<Network::Packet_Base>()> packet;
        const char* json;
        // The fixture is passed in as an argument, so the lambdas in the table capture nothing.
        std::function<void(RepliesTest&)> check;
    };
    // The cases run in order on one account and some build on the one before: the gift list sets
    // the count to 2, and the gift taken next brings it to 1.
    const Case cases[] = {
        {"gift list counts the gifts", [] { return std::make_shared<Network::Packet_GiftList>(); },
         R"({"gifts":[{"_id":"a"},{"_id":"b"}]})", [](RepliesTest& t) { EXPECT_EQ(t.User().GiftCount(), 2); }},
        {"a gift taken lowers the count", [] { return std::make_shared<Network::Packet_GiftReceive>("a"); },
         R"({"gold":700})",
         [](RepliesTest& t) {
             EXPECT_EQ(t.User().GiftCount(), 1);
             EXPECT_EQ(t.User().Gold(), 700);
         }},
        {"welcome back without its member", [] { return std::make_shared<Network::Packet_UserWalcomBackReward>(); },
         R"({"gold":800})", [](RepliesTest& t) { EXPECT_EQ(t.User().Gold(), 800); }},
        {"astron reward", [] { return std::make_shared<Network::Packet_AstronReward>(); }, R"({})",
         [](RepliesTest& t) {
             // The reply is an empty object. The missing numbers are read as 0 and applied, which
             // overwrites the 100 diamonds of the login.
             EXPECT_EQ(t.User().AstronProgress(), 0);
             EXPECT_EQ(t.User().Diamond(), 0) << "plain integers are always applied";
         }},
        {"heroes outside login", [] { return std::make_shared<Network::Packet_Heroes>(); },
         R"({"heroes":[{"hero_id":1001,"level":3,"max_level":60},{"hero_id":1005,"level":1,"max_level":60}]})",
         [](RepliesTest& t) {
             // Heroine 1005 arrives here for the first time but is not marked as new: a heroine
             // list adds no mark, while a recruit does. No follow-up request goes out either,
             // since the flags say that login is over.
             EXPECT_TRUE(SaveManager::GetStringList(SaveManager::Key::NewValkyries).empty());
             EXPECT_EQ(t.recorder->Count(MessageID::Request_Net_Packet), 0u);
         }},
        {"two potions",
         [] {
             auto packet = std::make_shared<Network::Packet_HeroConsumable>(1001);
             // The achievement counts potions, not kinds, so 2 and 3 make 5, while analytics gets
             // one event per kind.
             packet->RequestData()->items = {Network::ItemInfo{1101, 2}, Network::ItemInfo{1102, 3}};
             return packet;
         },
         R"({"hero":{"hero_id":1001,"level":4,"max_level":60},"items":[]})",
         [](RepliesTest& t) {
             EXPECT_EQ(t.Counter(A::Potion), 5);
             EXPECT_EQ(t.Sent(), (std::vector<std::string>{"Design Item:1101 =2", "Design Item:1102 =3"}));
         }},
        {"three teams",
         [] { return std::make_shared<Network::Packet_Team>(); },
         R"({"teams":[{"name":"X","formation_id":1,"hero_ids":[1003,0,0,0]},{"name":"Y","formation_id":1},
                      {"name":"Z","formation_id":1}]})",
         [](RepliesTest& t) {
             EXPECT_EQ(t.User().GetTeamByIndex(0)->Name(), "X");
             EXPECT_EQ(t.User().GetTeamByIndex(2)->Name(), "Z");
             // Team D has no entry in the reply and keeps its name, so a shorter list does not
             // remove the teams behind it.
             EXPECT_EQ(t.User().GetTeamByIndex(3)->Name(), "D");
             EXPECT_EQ(t.recorder->Count(MessageID::Event_InfoUpdate_AllyTeam), 1u);
         }},
        {"selling with an empty list", [] { return std::make_shared<Network::Packet_ItemSell>(); },
         R"({"items":[],"pendant":4})",
         [](RepliesTest& t) {
             // An empty list that is present replaces the inventory; the item set before the case
             // must be gone.
             EXPECT_TRUE(t.User().Items().empty());
             EXPECT_EQ(t.User().Pendant(), 4);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Gives each case a non-empty inventory. Without it the selling case would pass even if
        // the empty list were ignored.
        User().SetItems({Network::ItemInfo{1101, 9}}, false);
        recorder->Clear();
        analytics->Clear();
        Reply(c.packet(), c.json);
        // Lets messages deferred by the handler reach the recorder before the counts are checked.
        RunFrames(1);
        c.check(*this);
    }
}

// A count already at 0 (mail taken before the list was fetched) stays at 0, so the mail mark
// does not stay lit on a negative count.
TEST_F(RepliesTest, AGiftTakenNeverTakesTheCountBelowZero)
{
    // The three pairs cover a normal count, the step from 1 down to the limit, and the limit
    // itself, where 0 must not become -1.
    for (const auto& [before, after] : std::vector<std::pair<int32_t, int32_t>>{{3, 2}, {1, 0}, {0, 0}})
    {
        User().SetGiftCount(before);
        Reply(std::make_shared<Network::Packet_GiftReceive>("g"), "{}");
        EXPECT_EQ(User().GiftCount(), after) << before;
    }
}

TEST_F(RepliesTest, ARecruitedHeroineIsListedNewOnce)
{
    const char* json = R"({"hero":{"hero_id":1005,"level":1,"max_level":60}})";
    Reply(std::make_shared<Network::Packet_HeroRecruit>(1005), json);
    EXPECT_EQ(SaveManager::GetStringList(SaveManager::Key::NewValkyries), (std::vector<std::string>{"1005"}));
    // The same reply again: the model now holds heroine 1005, so the saved list must not gain a
    // second "1005".
    Reply(std::make_shared<Network::Packet_HeroRecruit>(1005), json);
    EXPECT_EQ(SaveManager::GetStringList(SaveManager::Key::NewValkyries), (std::vector<std::string>{"1005"}))
        << "an owned heroine is not new again";
    ASSERT_TRUE(User().GetValkyrie(1005));
}

TEST_F(RepliesTest, StoryRewardsReportTheirChapterOrHeroine)
{
    struct Case
    {
        int32_t storyId;
        std::vector<std::string> story; // the story design events
    };
    // Story 102 is in chapter 1, whose image hero_bell leads to character 1003. Story 2 is in
    // chapter 2, which has no image and is reported as Main2. Neither 50 nor 100 is in a chapter,
    // yet 50 is reported under Main0 and 100 not at all.
    const Case cases[] = {
        {102, {"Design Story:CharacterID1003:SubStory102"}}, // chapter 1 shows heroine 1003's image
        {100, {}},                                            // no chapter lists it
        {2, {"Design Story:Main2:SubStory2"}},
        {50, {"Design Story:Main0:SubStory50"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.storyId);
        // The analytics manager takes the story from this field, so it is set before the reply
        // arrives, along with the ID in the packet.
        GA::Instance().StoryID = c.storyId;
        analytics->Clear();
        Reply(std::make_shared<Network::Packet_UserStories>(c.storyId),
              R"({"story_reward_ids":[1],"rewards":[{"type":1,"id":0,"amount":5}]})");
        // Picks out the story events so that the reward's own events do not disturb the exact
        // comparison. An empty vector then means that no story event was sent.
        std::vector<std::string> story;
        for (const auto& line : Sent())
            if (line.rfind("Design Story", 0) == 0)
                story.push_back(line);
        EXPECT_EQ(story, c.story);
        EXPECT_TRUE(SentStartingWith("Resource")) << "the reward resources are reported still";
    }
}

TEST_F(RepliesTest, AMazeStartPlaysOnACopy)
{
    // Held from before the start, so the checks below can show that the model keeps the same
    // object and that it was not prepared for battle.
    const auto maze = User().MazeData();
    Reply(std::make_shared<Network::Packet_DungeonStart>(), R"({"dungeon_token":"run-7"})");
    RunFrames(1);
    ASSERT_EQ(recorder->Count(MessageID::Call_Scene_MesssageAfterLoad), 1u);
    // The battle record is not sent directly: it travels inside the delivery message, which the
    // switcher opens once the scene is there. It is read here without waiting for the battle
    // scene.
    const auto delivery = recorder->Messages()[0].data.As<Msg_DeliveryData>();
    ASSERT_TRUE(delivery);
    const auto ready = delivery->SendMessageData.As<Msg_BattleMazeReady>();
    ASSERT_TRUE(ready && ready->MazeData);
    EXPECT_EQ(User().MazeData(), maze);
    EXPECT_EQ(maze->StageToken, "");
    // The monster teams are set up on the copy alone, as the check on the copy's first phase below
    // shows.
    EXPECT_FALSE(maze->GetPhaseMonsterTeam(1));
    EXPECT_EQ(ready->MazeData->StageToken, "run-7");
    EXPECT_TRUE(ready->MazeData->GetPhaseMonsterTeam(1));
    EXPECT_TRUE(SentStartingWith("Progression Start Dungeon")) << ::testing::PrintToString(Sent());
}

TEST_F(RepliesTest, AMazeCopyWithoutAStageRowStillSwitchesScene)
{
    engine::testing::LogRecorder log;
    User().MazeData()->SetClearLevel(5); // past the only level row
    Reply(std::make_shared<Network::Packet_DungeonStart>(), R"({"dungeon_token":"run-8"})");
    RunFrames(1);
    // The missing row is logged as an error but does not stop the start: the scene load is still
    // posted once.
    EXPECT_EQ(log.Count("PlayReady StageData:NULL", engine::LogType::Error), 1u);
    EXPECT_EQ(recorder->Count(MessageID::Call_Scene_Load), 1u);
}

TEST_F(RepliesTest, MazeRepliesBroadcastTheMazeWhereTheyShould)
{
    // Shared by four of the cases. Its level 2 differs from the 0 set before each case, so a clear
    // level of 2 can have come from nowhere but the reply.
    const std::string dungeon = R"("dungeon":{"level":2,"ticket":4,"dead_hero_ids":[],"buffs":[],"reward_ids":[]})";
    struct Case
    {
        const char* what;
        std::function<std::shared_ptr<Network::Packet_Base>()> packet;
        std::string json;
        bool broadcast;
        // The cases run on one account, and the revival and season reward replies carry no cash.
        // Their 60 is the value left by the ticket case, so reordering the cases changes the
        // expected numbers.
        int32_t diamonds;
    };
    const Case cases[] = {
        {"fight result", [] { return std::make_shared<Network::Packet_DungeonComplete>(); },
         "{" + dungeon + R"(,"cash":70})", false, 70},
        {"ticket", [] { return std::make_shared<Network::Packet_DungeonTicket>(); }, "{" + dungeon + R"(,"cash":60})",
         true, 60},
        {"revival", [] { return std::make_shared<Network::Packet_DungeonReset>(); }, "{" + dungeon + R"(,"items":[]})",
         true, 60},
        {"season reward", [] { return std::make_shared<Network::Packet_DungeonRewards>(1); }, "{" + dungeon + "}",
         true, 60},
        {"buff reset", [] { return std::make_shared<Network::Packet_DungeonBuffReset>(); }, R"({"cash":5})", false, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        User().MazeData()->SetClearLevel(0);
        recorder->Clear();
        Reply(c.packet(), c.json);
        // The broadcast is given one more frame to arrive; this also makes the expected 0
        // meaningful for the cases without one.
        RunFrames(1);
        EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_MazeData), c.broadcast ? 1u : 0u);
        EXPECT_EQ(User().Diamond(), c.diamonds);
        // The buff reset reply has no dungeon record, so the clear level must stay at the 0 set
        // above.
        if (std::string(c.what) != "buff reset")
            EXPECT_EQ(User().MazeData()->ClearLevel, 2);
        else
            EXPECT_EQ(User().MazeData()->ClearLevel, 0) << "only diamonds change";
    }
}

// The stamina a start spent is the model's stamina before the reply less the reply's.
TEST_F(RepliesTest, AStageStartReportsTheStaminaItSpent)
{
    Reply(StageStart(101), StartReply(101, 0));
    EXPECT_EQ(User().Heart()->Value(), 24);
    // 30 from the login less 24 from the reply gives 6. The old value has to be read before the
    // reply is applied, or the difference would be 0.
    EXPECT_TRUE(SentStartingWith("Resource Sink Stamina Play BasicStartGame =6")) << ::testing::PrintToString(Sent());
}
