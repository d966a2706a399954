// The battle test harness's screens: the speed setting, the test team put into the player
// model, the test battles by play type, and the skill test and AI test windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "buildpaths/BuildPaths.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "core/Test_Manager.h"
#include "core/TimeManager.h"
#include "game/testing/ContentPackKeys.h"
#include "core/testing/BusRecorder.h"
#include "records/Msg_BattleStageReady.h"
#include "devtools/BattleTestScene.h"
#include "devtools/Test_UI.h"
#include "devtools/Test_UITest.h"
#include "devtools/Test_UI_SkillTest_Window.h"
#include "devtools/Test_UI_AITest_Window.h"
#include "core/MessageManager.h"
#include "devtools/Tool_GameBackgroundTest.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_Formation.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/testing/PlayerBuilder.h"
#include "tables/Table_Manager.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

namespace fs = std::filesystem;
using M = MessageID;
using Data = Tool_GameTestSaveData;
using Play = Data::PlayOptionInfo::Play;

// A new fixture object is built for each test, while the singletons and static settings it touches
// live on for the whole process. The constructor therefore prepares them before every test and the
// destructor puts the shared ones back.
class BattleTestHarnessTest : public ui_testing::UIFrameworkTest
{
protected:
    BattleTestHarnessTest()
    {
        // The test data file's path is formed once per process.
        static const fs::path folder = fs::temp_directory_path() / ("gc-harness-" + std::to_string(::getpid()));
        // Creating a folder that already exists is not an error, so this can run again for every
        // test in the process.
        fs::create_directories(folder);
        // The path must be set before the delete below, so that the save file removed is the one
        // in the temporary folder.
        engine::Application::SetPersistentDataPath(folder);
        Data::DeleteSaveFile();
        EXPECT_TRUE(game_testing::UseContentPackKeys(GC_SOURCE_DIR));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        // The content pack keys and the resource root are already set here, so table loading
        // starts with both in place.
        Table_Manager::Instance().Init(true);
        BattleTestScene::RegisterTemplates();
        // Tests read Messages() by index, and the index counts only the messages listed here.
        // Adding an ID to the list can shift those positions.
        recorder = Record({M::Event_Battle_SetGameSpeedUp, M::Call_Scene_MesssageAfterLoad, M::Call_Scene_Load,
                           M::Event_Battle_BeginTeamTurn, M::Editor_AI_Battle_AutoPlay, M::Event_Battle_EndTeamTurn});
    }
    ~BattleTestHarnessTest() override
    {
        // Test_Manager is a singleton, so test mode and test data set by one test would otherwise
        // still be there for the next.
        Test_Manager& test = Test_Manager::Instance();
        test.TestMode = false;
        test.TestData = {};
        engine::Resources::SetRoot({});
        Data::DeleteSaveFile();
    }

    // Builds the screen from its template, which the constructor has to have registered, and runs
    // one frame so that the screen has started before a test uses it.
    Test_UI* Screen()
    {
        engine::GameObject* screen = engine::Templates::Instantiate("Test_UI");
        RunFrames(1);
        return screen->GetComponent<Test_UI>();
    }
    // A player with heroines 1001 and 1002 in her first team, formations 1 and 2.
    static std::shared_ptr<Data_User> Player()
    {
        // The two zeros in the team are empty slots, and 1001 is its leader. Tests reach this team
        // as index 0.
        return model_testing::PlayerBuilder()
            .Hero({.id = 1001, .level = 10})
            .Hero({.id = 1002, .level = 10})
            .Formation(2)
            .Formation(1)
            .Team(1, {1001, 1002, 0, 0}, 1001)
            .Build();
    }

    // Tests call Clear() just before the action they check, so that counts and indexes start from
    // zero.
    BusRecorder* recorder = nullptr;
};

TEST_F(BattleTestHarnessTest, TheSpeedUpSettingSetsTheBaseSpeedAndTheEvent)
{
    Screen();
    // The setting is the signed-in player's.
    SaveManager::SetString(SaveManager::Key::UserID, "7");
    // Setting 1 comes first and raises the speed to 1.4, so the pass with 0 shows that it comes
    // down again. The 2 shows that only 1 counts as on, not every value other than zero.
    for (const int32_t setting : {1, 0, 2})
    {
        SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, setting);
        recorder->Clear();
        Test_UI::ApplySpeedSetting();
        RunFrames(1);
        EXPECT_FLOAT_EQ(TimeManager::CurrentTimeScale(), setting == 1 ? 1.4f : 1.0f) << setting;
        ASSERT_EQ(recorder->Count(M::Event_Battle_SetGameSpeedUp), 1u);
        // The fallback is the opposite of the expected value, so a message without a bool fails
        // the check instead of passing by luck.
        EXPECT_EQ(recorder->Messages()[0].data.ValueOr<bool>(!(setting == 1)), setting == 1) << setting;
    }
    TimeManager::SetBaseSpeed(1.0f);
}

TEST_F(BattleTestHarnessTest, TheTestTeamFillsTheFirstTeamAndAnUnknownFormationFallsBackToTheFirst)
{
    Screen();
    EXPECT_TRUE(Test_Manager::Instance().TestMode) << "the screen loads the test data";
    Data data;
    data.AllyTeamList.resize(1);
    Data::ValkyrieTeamInfo& team = data.AllyTeamList[0];
    team.FormationID = 99; // the player has none of it
    team.LeaderSlotIndex = 1;
    team.TestCharacters.resize(4);
    team.TestCharacters[0].ID = 1003;
    team.TestCharacters[0].Level = 40;
    team.TestCharacters[1].ID = 1001;
    team.TestCharacters[2].ID = 0; // an empty slot
    team.TestCharacters[3].ID = 1004;
    const std::shared_ptr<Data_User> user = Player();
    // Counted before the build, because BuildTestTeam adds heroines to the player. Here 1003 and
    // 1004 are new and 1001 is already owned, so 2 becomes 4.
    const size_t owned = user->Valkyries().size();
    const auto first = Test_UI::BuildTestTeam(*user, data);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, user->GetTeamByIndex(0));
    EXPECT_EQ(first->ValkyrieIDs(), (std::vector<int32_t>{1003, 1001, 0, 1004}));
    EXPECT_EQ(user->Valkyries().size(), owned + 2) << "no heroine for the empty slot";
    EXPECT_EQ(user->GetValkyrie(1003)->Level, 40);
    ASSERT_TRUE(first->Formation);
    // Formation 99 is not among the player's formations, so the first in the list is used.
    EXPECT_EQ(first->Formation, user->FormationList().front());
    // The leader slot index counts from zero: slot 1 holds 1001.
    EXPECT_EQ(first->LeaderID(), 1001);
}

TEST_F(BattleTestHarnessTest, PlayTypesLoadTheirSceneWithTheirReadyRecord)
{
    Test_UI* screen = Screen();
    // This is a reference to the shared test data that BeginBattle works from. It is filled after
    // Screen(), because the screen loads test data itself.
    Data& data = Test_Manager::Instance().TestData;
    data.EnemyTeamList.resize(2);
    data.EnemyTeamList[1].TestCharacters.resize(2);
    data.EnemyTeamList[1].TestCharacters[0].ID = 1005;
    data.EnemyTeamList[1].TestCharacters[1].ID = 1006;
    // Index 1 is the second team. The first is given no characters here, so 1005 and 1006 in the
    // result show that the index was followed.
    data.CurrentEnemyTeamIndex = 1;
    data.Option.TestStage_ID = 7;
    data.MonsterTeamList.resize(1);
    // resize keeps an entry that is already there, so its characters are cleared to leave exactly
    // one monster.
    data.MonsterTeamList[0].TestCharacterInfo.clear();
    data.MonsterTeamList[0].AddCharacter(3001, 5, 1, 1);
    data.CurrentMonsterTeamIndex = 0;
    const std::shared_ptr<Data_User> user = Player();
    const auto team = user->GetTeamByIndex(0);

    const struct
    {
        Play play;
        M after;
        SceneName scene;
    } cases[] = {
        {Play::PvPTest, M::Call_Battle_LoadingStart, SceneName::BattlePvPScene},
        {Play::TestStage, M::Call_Battle_LoadingStart, SceneName::BattleStageScene},
        {Play::SkillTest, M::Call_Test_Battle_SkillTestReady, SceneName::BattleStageScene},
        {Play::AITest, M::Call_Test_Battle_AITestReady, SceneName::BattleStageScene},
    };
    for (const auto& c : cases)
    {
        data.Option.PlayType = c.play;
        recorder->Clear();
        ASSERT_TRUE(screen->BeginBattle(user, team));
        RunFrames(1);
        ASSERT_EQ(recorder->Count(M::Call_Scene_Load), 1u);
        // The delivery record comes first and the scene load second, so index 0 holds the message
        // to send after loading and index 1 the scene.
        const auto delivery = recorder->Messages()[0].data.As<Msg_DeliveryData>();
        ASSERT_TRUE(delivery);
        EXPECT_EQ(delivery->SendMessageID, c.after);
        // None is not an expected scene in any case, so a missing payload fails.
        EXPECT_EQ(recorder->Messages()[1].data.ValueOr<SceneName>(SceneName::None), c.scene);
        if (c.play == Play::PvPTest)
        {
            const auto ready = delivery->SendMessageData.As<Msg_BattlePvPReady>();
            ASSERT_TRUE(ready && ready->EnemyTeamData);
            EXPECT_EQ(ready->MapName, "Map_Forest");
            EXPECT_EQ(ready->AllyTeamData, team);
            EXPECT_EQ(ready->EnemyTeamData->ValkyrieIDs(), (std::vector<int32_t>{1005, 1006}));
            EXPECT_EQ(ready->EnemyTeamData->LeaderID(), 1005);
        }
        else if (c.play == Play::TestStage)
        {
            const auto ready = delivery->SendMessageData.As<Msg_BattleStageReady>();
            ASSERT_TRUE(ready && ready->StageData);
            EXPECT_EQ(ready->StageData->MapName, "Map_Forest");
        }
        else
        {
            // The monster at (1, 1) stands at cell (0, 0).
            const auto ready = delivery->SendMessageData.As<Msg_Test_SkillTestReady>();
            ASSERT_TRUE(ready && ready->MonsterTeamData);
            ASSERT_EQ(ready->MonsterTeamData->MonsterCount(), 1);
            EXPECT_EQ(ready->MonsterTeamData->Monsters()[0]->X, 0);
            EXPECT_EQ(ready->MonsterTeamData->Monsters()[0]->Z, 0);
        }
    }
    // The value 9 matches none of the four play types above.
    data.Option.PlayType = static_cast<Play>(9);
    EXPECT_FALSE(screen->BeginBattle(user, team)) << "another play type starts nothing";
}

TEST_F(BattleTestHarnessTest, TheTurnButtonHandsTheTurnOverAndBack)
{
    Test_UI* screen = Screen();
    Test_Manager::Instance().Option.PlayType = Play::SkillTest;
    screen->SkillTestWindow->SetActive(true);
    RunFrames(1);
    auto* window = screen->SkillTestWindow->GetComponent<Test_UI_SkillTest_Window>();
    ASSERT_TRUE(window && window->TurnButtonText);
    EXPECT_EQ(window->TurnButtonText->GetText(), Test_UI_SkillTest_Window::AllyTurnLabel);
    // The window starts on the ally label, so the first press must show the enemy label and the
    // second the ally label again.
    const char* labels[] = {Test_UI_SkillTest_Window::EnemyTurnLabel, Test_UI_SkillTest_Window::AllyTurnLabel};
    for (const char* label : labels)
    {
        recorder->Clear();
        window->UpdateTurn();
        // The end of one turn, the start of the next and the new label are checked together after
        // three frames.
        RunFrames(3);
        EXPECT_EQ(recorder->Count(M::Event_Battle_EndTeamTurn), 1u);
        EXPECT_EQ(recorder->Count(M::Event_Battle_BeginTeamTurn), 1u);
        EXPECT_EQ(window->TurnButtonText->GetText(), label);
    }
    EXPECT_TRUE(window->AllyTurn());
}

TEST_F(BattleTestHarnessTest, AutoPlayDisablesTheStepsAndIsStored)
{
    Test_UI* screen = Screen();
    screen->AITestWindow->SetActive(true);
    RunFrames(1);
    auto* window = screen->AITestWindow->GetComponent<Test_UI_AITest_Window>();
    ASSERT_TRUE(window);
    // The label names what a press will do, so it offers "on" while auto play is off.
    EXPECT_EQ(window->AutoPlayText->GetText(), Test_UI_AITest_Window::AutoPlayOnLabel);
    recorder->Clear();
    window->OnClickAutoPlay();
    RunFrames(1);
    EXPECT_TRUE(Test_Manager::Instance().Option.AIPvPAutoPlay);
    EXPECT_EQ(window->AutoPlayText->GetText(), Test_UI_AITest_Window::AutoPlayOffLabel);
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(window->Buttons.empty());
    for (const auto& button : window->Buttons)
        EXPECT_FALSE(button->Interactable());
    ASSERT_EQ(recorder->Count(M::Editor_AI_Battle_AutoPlay), 1u);
    EXPECT_TRUE(recorder->Messages()[0].data.ValueOr<bool>(false));
    // No frame runs after this press, so the buttons must be enabled again within the call itself.
    window->OnClickAutoPlay();
    for (const auto& button : window->Buttons)
        EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(Test_Manager::Instance().Option.AIPvPAutoPlay);
}

} // namespace

namespace
{

class BackgroundTestTest : public engine::testing::EngineTest
{
};

// Thirty frames of 1/60 second make half a second, and 8 units a second over that time gives 4
// units.
TEST_F(BackgroundTestTest, TheCameraPansRightAtEightUnitsASecond)
{
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    auto* tool = engine::GameObject::Create("Tool")->AddComponent<Tool_GameBackgroundTest>();
    tool->MainCamera = camera;
    tool->SetBackground(Name_IngameBackground::Map_Snowfield);
    EXPECT_EQ(tool->BackgroundName, Name_IngameBackground::Map_Snowfield);
    // One frame runs before the start position is read, so that start-up does not count towards
    // the distance.
    RunFrames(1);
    const float start = camera->Transform().Position().x;
    RunFrames(30, 1.0 / 60.0);
    EXPECT_NEAR(camera->Transform().Position().x - start, 4.0f, 0.01f);
}

} // namespace

namespace
{

TEST_F(BattleTestHarnessTest, TheUiTestModelIsGivenToEveryScreenShown)
{
    auto* feeder = engine::GameObject::Create("Feeder")->AddComponent<Test_UITest>();
    // The fixture's own recorder does not listen for this message. The new one is in place before
    // the first frame, so it also catches the message sent at start.
    recorder = Record({M::Event_Info_UserData});
    RunFrames(2);
    ASSERT_TRUE(feeder->UserData());
    EXPECT_EQ(feeder->UserData()->Level(), 26);
    EXPECT_EQ(feeder->UserData()->Diamond(), 4800);
    EXPECT_EQ(feeder->UserData()->Valkyries().size(), 6u);
    EXPECT_EQ(recorder->Count(M::Event_Info_UserData), 1u) << "when its scene starts";
    MessageManager::SendMessageImmediate(M::Event_UI_Showed, engine::Payload(std::string("UIOnlyDevPage")));
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Event_Info_UserData), 2u);
    // Index 1 is the message sent in answer to the shown screen, and it must carry the feeder's
    // own model object.
    EXPECT_EQ(recorder->Messages()[1].data.As<Data_User>(), feeder->UserData());
}

} // namespace
