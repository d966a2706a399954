#pragma once
// The unit spawner of stage and tutorial battles.

#include <cstdint>
#include <memory>

#include "battle/BattleCharacterController_Waves.h"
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
class BattleCharacterController_Stage : public BattleCharacterController_Waves
{
public:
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
    bool _allMonsterDead = false;
};
