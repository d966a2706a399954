#pragma once
// The unit spawner of stage and tutorial battles.

#include <cstdint>
#include <map>
#include <memory>

#include "battle/BattleCharacterController.h"
#include "model/Data_Team_Monster.h"

class Data_Character_Monster;
class Data_Stage;
class Data_Team_Valkyrie;

/// Creates the player's heroines from the ready record's team and every phase's monsters at
/// the ready call (hidden and parked far off), reveals one phase's monsters when the phase
/// driver names its team, applies the player's formation debuff to them and turns deaths
/// into death records and the all-dead events: `Event_Battle_AllMonsterDead` once per phase,
/// `Event_Battle_AllValkyrieDead` on every heroine death that leaves none alive (its
/// listeners act on the first).
class BattleCharacterController_Stage : public BattleCharacterController
{
public:
    static constexpr float ParkingPosition = 10000.0f;

    BattleCharacter* CreateAlly(std::shared_ptr<Data_Character> characterData, int32_t index, int32_t positionX,
                                int32_t positionZ, bool leader);
    void ReadyMonster(const std::shared_ptr<Data_Character_Monster>& monsterData, int32_t index,
                      const Data_Team_Monster::MonsterInfo& monsterInfo);
    void CreateMonster(const std::shared_ptr<Data_Character_Monster>& monsterData, int32_t index,
                       const Data_Team_Monster::MonsterInfo& monsterInfo);
    /// The prepared unit of a monster model, or null.
    BattleCharacterMonster* PreparedMonster(const std::shared_ptr<Data_Character_Monster>& monsterData) const;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void RebirthValkyrieImpl(BattleCharacter* rebirthCharacter) override;
    void RebirthMonsterImpl(BattleCharacter* rebirthCharacter) override;

private:
    void CreateAllies(const std::shared_ptr<Data_Team_Valkyrie>& team);
    void ReadyStage(const std::shared_ptr<Data_Team_Valkyrie>& team, const std::shared_ptr<Data_Stage>& stage);
    /// Prepares and at once reveals every monster of the team (the test battles).
    void ReadyAndCreate(const std::shared_ptr<Data_Team_Monster>& team);
    void ApplyFormationDebuff();

    std::shared_ptr<Data_Team_Valkyrie> _allyTeamData;
    std::shared_ptr<Data_Team_Monster> _monsterTeamData;
    int32_t _index = 0;
    bool _allMonsterDead = false;
    // Keyed by model; the map is looked up, never walked, so its order does not matter.
    std::map<std::shared_ptr<Data_Character_Monster>, engine::Ref<BattleCharacterMonster>> _monsterObjs;
};
