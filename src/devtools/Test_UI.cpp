/*
 * Turns a finished login sync into a running test battle. Awake loads the test data and hides both
 * test windows; when the sync ends, the test team is written into the player's first team, and
 * that team goes into a ready record chosen by the play type. The record travels as a delivery
 * posted ahead of the scene load. The team builders are static and work only on the test data, the
 * tables and the user passed in. Once the battle runs, the class collects created allies, ends the
 * PvP loading, hides itself at the finish action and logs the result.
 */
#include "devtools/Test_UI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/BattleCharacter.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/view/fx/DataManager_CharacterFx.h"
#include "buildpaths/BuildPaths.h"
#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "core/Test_Manager.h"
#include "core/TimeManager.h"
#include "game/TextManager.h"
#include "devtools/GameDebugMode.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Stage.h"
#include "model/Data_Stage_Test.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/HeroInfo.h"
#include "net/TeamInfo.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "user/UserController.h"

namespace
{

using Data = Tool_GameTestSaveData;

} // namespace

// ---- Test_UI ----

void Test_UI::AwakeImpl()
{
    MessageListener::AwakeImpl();
    Test_Manager::Instance().Load();
    // Both windows stay hidden until BeginBattle shows the one that belongs to the play type;
    // either reference may be unset.
    for (auto* window : {&SkillTestWindow, &AITestWindow})
        if (*window)
            (*window)->SetActive(false);
}

void Test_UI::Start()
{
    MessageListener::Start();
    Test_Manager::Instance().Load();
}

void Test_UI::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_SceneChange_End);
    AddListener(MessageID::Event_Login_SyncEnd);
    AddListener(MessageID::Event_Battle_CreatedAlly);
    AddListener(MessageID::Event_Battle_BeginFinishAction);
    AddListener(MessageID::Event_Battle_GameResult_Success);
    AddListener(MessageID::Event_Battle_GameResult_Failure);
    AddListener(MessageID::Event_PvPBattle_LoadingEnd);
}

void Test_UI::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // The base speed is applied again after each scene change, so a changed speed-up setting takes
    // effect with the next scene at the latest.
    case MessageID::Event_SceneChange_End:
        ApplySpeedSetting();
        break;
    case MessageID::Event_Login_SyncEnd:
        // Without a user controller or its user data the end of the sync starts no battle.
        if (UserControllerRef && UserControllerRef->UserData())
        {
            const std::shared_ptr<Data_User>& user = UserControllerRef->UserData();
            BeginBattle(user, BuildTestTeam(*user, Test_Manager::Instance().TestData));
        }
        break;
    case MessageID::Event_Battle_CreatedAlly:
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data))
            AllyList.emplace_back(unit);
        break;
    case MessageID::Event_PvPBattle_LoadingEnd:
        // An arena battle's loading curtain ends its loading and gives input back; a test
        // battle has no curtain, so the test screen does it in the curtain's place.
        SendMessageImmediate(MessageID::Event_PvPBattle_LoadingFinish);
        break;
    case MessageID::Event_Battle_BeginFinishAction:
        // The test screen hides its own object here, while the result messages below are still to
        // be logged.
        GameObject().SetActive(false);
        break;
    case MessageID::Event_Battle_GameResult_Success:
    case MessageID::Event_Battle_GameResult_Failure:
        // The line a scripted run waits for.
        LogManager::Log(std::string("Test_UI: the test battle ") +
                        std::string(EnumToString(Test_Manager::Instance().Option.PlayType)) + " ends: " +
                        (msgID == MessageID::Event_Battle_GameResult_Success ? "win" : "loss"));
        break;
    default: break;
    }
}

void Test_UI::ApplySpeedSetting()
{
    // Only a stored 1 counts as speed-up: 0, 2 or the fallback 0 all lead to base speed 1.0 and an
    // event with false.
    const bool speedUp = SaveManager::GetInt(SaveManager::Key::InGame_SpeedUp, 0) == 1;
    TimeManager::SetBaseSpeed(speedUp ? 1.4f : 1.0f);
    MessageManager::Instance().Send(MessageID::Event_Battle_SetGameSpeedUp, nullptr, speedUp);
}

// Edits the team object the user model holds, not a copy, so the player's first team stays changed
// after the call. The two early checks come before the first write; when they return null the
// model is untouched. Heroines and formations are entered before the formation lookup and the
// final PlayReady.
std::shared_ptr<Data_Team_Valkyrie> Test_UI::BuildTestTeam(Data_User& user, const Tool_GameTestSaveData& data)
{
    std::shared_ptr<Data_Team_Valkyrie> team = user.GetTeamByIndex(0);
    // With two ally teams in the data, indexes 0 and 1 pass, while -1 and 2 return null.
    if (!team || data.CurrentAllyTeamIndex < 0 ||
        static_cast<size_t>(data.CurrentAllyTeamIndex) >= data.AllyTeamList.size())
        return nullptr;
    const Data::ValkyrieTeamInfo& test = data.AllyTeamList[static_cast<size_t>(data.CurrentAllyTeamIndex)];
    for (size_t i = 0; i < test.TestCharacters.size(); ++i)
    {
        const Data::ValkyrieInfo& heroine = test.TestCharacters[i];
        // An ID of 0 or less is written as 0 and gets no hero info. IDs {1001, 0, 1003} put 1001,
        // 0 and 1003 into slots 0 to 2 and enter info for 1001 and 1003 only. Slots past the end
        // of the test list keep what they held.
        team->SetSlot(static_cast<int32_t>(i), std::max(heroine.ID, 0));
        if (heroine.ID <= 0)
            continue;
        Network::HeroInfo info;
        info.hero_id = heroine.ID;
        info.level = heroine.Level;
        info.star = heroine.Rebirth;
        info.awake = heroine.Awaken;
        // The heroines fight with skill level 1 whatever the file says.
        info.skill_levels = {1, 1, 1};
        // Two default equip entries, the same number as each heroine has in the built-in reply of
        // Test_UITest.
        info.equips.resize(2);
        user.SetValkyrieInfo(info, true);
    }
    // The test formations go into the model first, so that the lookup below can find one the
    // player did not have before the test.
    for (const Data::FormationInfo& formation : data.TestFormationInfo)
    {
        Network::FormationInfo info;
        info.formation_id = formation.ID;
        info.level = formation.Level;
        info.exp = 0;
        user.SetFormationInfo(info);
    }
    std::shared_ptr<Data_Formation> formation = user.GetFormationByID(test.FormationID);
    // An unknown formation ID falls back to the first formation of the model. With no formations
    // at all the team is given a null one.
    if (!formation && !user.FormationList().empty())
        formation = user.FormationList().front();
    team->SetFormation(std::move(formation));
    // The leader is stored as a slot index but set by heroine ID: index 2 in {1001, 1002, 1003}
    // makes 1003 the leader. An index out of range leaves the team's present leader in place.
    if (test.LeaderSlotIndex >= 0 && static_cast<size_t>(test.LeaderSlotIndex) < test.TestCharacters.size())
        team->SetLeader(test.TestCharacters[static_cast<size_t>(test.LeaderSlotIndex)].ID);
    team->PlayReady();
    return team;
}

// Fills two parallel lists, where entry i of the cells belongs to entry i of the monsters. A
// monster without a table row is skipped before either list grows, which keeps them in step. If
// all are skipped, the result is an empty team and not null.
std::shared_ptr<Data_Team_Monster> Test_UI::BuildMonsterTeam(Tool_GameTestSaveData& data)
{
    Data::MonsterTeamInfo* test = data.GetMonsterTeamInfo(data.CurrentMonsterTeamIndex);
    if (!test)
        return nullptr;
    std::vector<std::shared_ptr<Data_Character_Monster>> monsters;
    std::vector<engine::Vector2> cells;
    for (const Data::MonsterInfo& monster : test->TestCharacterInfo)
    {
        const auto row = Table_Manager::Instance().GetData<Table_Enemy>(monster.ID);
        if (!row)
        {
            LogManager::LogError("Test_UI: no enemy row " + std::to_string(monster.ID) + "; the monster is left out");
            continue;
        }
        monsters.push_back(std::make_shared<Data_Character_Monster>(row, monster.Level, 1, "", monster.PassiveIDs));
        // The data counts cells from 1 and the team from 0, so position (3, 1) becomes cell (2,
        // 0).
        cells.push_back({static_cast<float>(monster.PosX - 1), static_cast<float>(monster.PosY - 1)});
    }
    return std::make_shared<Data_Team_Monster>(monsters, cells);
}

// Builds the opponent from the test data and the tables alone, without touching the player model.
// Unlike the player's test team, these heroines fight with the skill levels of the data.
std::shared_ptr<Data_Team_Enemy> Test_UI::BuildEnemyTeam(const Tool_GameTestSaveData& data)
{
    if (data.CurrentEnemyTeamIndex < 0 || static_cast<size_t>(data.CurrentEnemyTeamIndex) >= data.EnemyTeamList.size())
        return nullptr;
    const Data::ValkyrieTeamInfo& test = data.EnemyTeamList[static_cast<size_t>(data.CurrentEnemyTeamIndex)];
    const Table_Manager& tables = Table_Manager::Instance();
    auto formation =
        std::make_shared<Data_Formation>(tables.GetData<Table_Formation_Info>(test.FormationID), test.FormationLevel, 0);
    std::vector<int32_t> ids;
    auto heroines = std::make_shared<Data_Team_Heroine::ValkyrieList>();
    for (const Data::ValkyrieInfo& heroine : test.TestCharacters)
    {
        // The ID is stored before the row check, so the ID list keeps the slot order of the data
        // and LeaderSlotIndex still fits it. With IDs {2001, 9999, 2003}, no row for 9999 and
        // leader index 2, the leader is 2003, although only two heroines are built.
        ids.push_back(heroine.ID);
        const auto row = tables.GetData<Table_Character>(heroine.ID);
        if (!row)
            continue;
        heroines->push_back(std::make_shared<Data_Character_Valkyrie>(
            row, heroine.Level, 0, 0, 0, 0, heroine.Rebirth, heroine.Awaken, heroine.Active1SkillLevel,
            heroine.Active2SkillLevel, heroine.AwakenSkillLevel, 0, 0, false, 0));
    }
    // 0 stands for no leader when the index lies outside the list.
    const int32_t leader = test.LeaderSlotIndex >= 0 && static_cast<size_t>(test.LeaderSlotIndex) < ids.size()
                               ? ids[static_cast<size_t>(test.LeaderSlotIndex)]
                               : 0;
    auto team = std::make_shared<Data_Team_Enemy>(0, std::string(), leader, std::move(formation), false, ids, 0);
    team->SetValkyrieList(std::move(heroines));
    team->PlayReady();
    return team;
}

// The switch picks four things: the ready record, the message that delivers it, the scene and the
// window. What a case does not set keeps the values given here, so a new play type needs to set
// only what differs from a normal stage battle.
bool Test_UI::BeginBattle(const std::shared_ptr<Data_User>& user, const std::shared_ptr<Data_Team_Valkyrie>& team)
{
    Tool_GameTestSaveData& data = Test_Manager::Instance().TestData;
    const std::string map(EnumToString(data.MapName));
    const Data::PlayOptionInfo& option = data.Option;
    MessageID after = MessageID::Call_Battle_LoadingStart;
    SceneName scene = SceneName::BattleStageScene;
    engine::Payload ready;
    engine::Ref<engine::GameObject> window;
    switch (option.PlayType)
    {
    case Play::SkillTest:
    case Play::AITest: {
        // The skill test and the AI test share one record type; they differ in the delivering
        // message and the window.
        auto record = std::make_shared<Msg_Test_SkillTestReady>();
        record->MapName = map;
        record->AllyTeamData = team;
        record->MonsterTeamData = BuildMonsterTeam(data);
        ready = engine::Payload(record);
        const bool skill = option.PlayType == Play::SkillTest;
        after = skill ? MessageID::Call_Test_Battle_SkillTestReady : MessageID::Call_Test_Battle_AITestReady;
        window = skill ? SkillTestWindow : AITestWindow;
        break;
    }
    case Play::Normal:
    case Play::TestStage: {
        auto record = std::make_shared<Msg_BattleStageReady>();
        record->AllyTeamData = team;
        record->UserData = user;
        // A normal battle takes its stage by ID, while a test stage is put together from the map
        // and the option values. Neither sets a window.
        if (option.PlayType == Play::Normal)
            record->StageData = std::make_shared<Data_Stage>(option.StageID, std::string(), 0);
        else
            record->StageData = std::make_shared<Data_Stage_Test>(
                option.TestStage_ID, map, option.TestStage_MonsterTeamPower, option.TestStage_StageLevel,
                option.TestStage_StageSkillLevel, option.TestStage_PhaseAiType);
        ready = engine::Payload(record);
        break;
    }
    case Play::PvPTest:
    case Play::PvPSkillTest: {
        auto record = std::make_shared<Msg_BattlePvPReady>();
        record->MapName = map;
        record->AllyTeamData = team;
        record->EnemyTeamData = BuildEnemyTeam(data);
        ready = engine::Payload(record);
        // The PvP tests keep Call_Battle_LoadingStart as the delivering message and change only
        // the scene. They borrow the two windows of the other tests: the AI window for PvPTest,
        // the skill window for PvPSkillTest.
        scene = SceneName::BattlePvPScene;
        window = option.PlayType == Play::PvPTest ? AITestWindow : SkillTestWindow;
        break;
    }
    default:
        // Leaves before a window is shown or a message is posted.
        return false;
    }
    if (window)
        window->SetActive(true);
    // The delivery is posted before the load request, so the record is already waiting when the
    // scene has loaded. With the order turned round, the load could finish with nothing to
    // deliver.
    SendMessage(MessageID::Call_Scene_MesssageAfterLoad, std::make_shared<Msg_DeliveryData>(after, std::move(ready)));
    SendMessage(MessageID::Call_Scene_Load, scene);
    return true;
}
