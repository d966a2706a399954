#pragma once
// The battle test scene: its start-up, its sign-in and the screen that starts the test battle.

#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "game/Tool_GameTestSaveData.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class BattleCharacter;
class Data_Team_Enemy;
class Data_Team_Monster;
class Data_Team_Valkyrie;
class Data_User;
class UserController;
namespace engine
{
class GameObject;
}

/// The test screen: loads the test data (which turns the test mode on), sets the battle speed
/// from the stored speed-up setting, and at the end of the login sync puts the test team into
/// the player model and starts the test battle of the data's play type.
class Test_UI : public MessageListener
{
public:
    using Play = Tool_GameTestSaveData::PlayOptionInfo::Play;

    engine::Ref<engine::GameObject> SkillTestWindow;
    engine::Ref<engine::GameObject> AITestWindow;
    engine::Ref<UserController> UserControllerRef;
    std::vector<engine::Ref<BattleCharacter>> AllyList;

    /// Base speed 1.4 and the speed-up event with true when `InGame_SpeedUp` is 1; else 1.0
    /// and false.
    static void ApplySpeedSetting();
    /// Puts the test team of `data` into the player's first team (heroines, formations,
    /// leader) and readies it; the team, or none when the model has no first team.
    static std::shared_ptr<Data_Team_Valkyrie> BuildTestTeam(Data_User& user, const Tool_GameTestSaveData& data);
    /// The test monster team: every monster of the data's current monster team at its cell
    /// counted from 0; none when there is no such team.
    static std::shared_ptr<Data_Team_Monster> BuildMonsterTeam(Tool_GameTestSaveData& data);
    /// The test enemy team of the PvP tests, readied; none when there is no such team.
    static std::shared_ptr<Data_Team_Enemy> BuildEnemyTeam(const Tool_GameTestSaveData& data);
    /// Starts the battle of the play type: the ready record after the scene load, then the
    /// scene; shows the play type's window. False when the play type starts nothing.
    bool BeginBattle(const std::shared_ptr<Data_User>& user, const std::shared_ptr<Data_Team_Valkyrie>& team);

protected:
    void AwakeImpl() override;
    void Start() override;
    void AddMessageListener() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
};
