#pragma once
// The unit spawner of arena battles.

#include <cstdint>
#include <memory>

#include "battle/BattleCharacterController.h"

class Data_Team_Enemy;
class Data_Team_Valkyrie;

/// Creates the player's team (group 2) and the opponent's team (group 4) of a 1v1 battle or of
/// the current 3v3 round (the round index comes from the hand-over store), applies each side's
/// formation debuff to the other and reports a side wiped out: `Event_Battle_AllValkyrieDead`
/// or `Event_Battle_AllEnemyDead` on every death that leaves none of that side alive (the
/// listeners act on the first).
class BattleCharacterController_PvP : public BattleCharacterController
{
public:
    BattleCharacter* CreateAlly(std::shared_ptr<Data_Character> characterData, int32_t index, int32_t positionX,
                                int32_t positionZ, bool leader);
    BattleCharacter* CreateEnemy(std::shared_ptr<Data_Character> characterData, int32_t index, int32_t positionX,
                                 int32_t positionZ, bool leader);

    const std::shared_ptr<Data_Team_Valkyrie>& AllyTeamData() const { return _allyTeamData; }
    const std::shared_ptr<Data_Team_Enemy>& EnemyTeamData() const { return _enemyTeamData; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void RebirthValkyrieImpl(BattleCharacter* rebirthCharacter) override;

private:
    BattleCharacter* CreateHeroine(std::shared_ptr<Data_Character> characterData, int32_t index, int32_t positionX,
                                   int32_t positionZ, bool leader, bool ally);
    void OnReady(const engine::Payload& data);
    void OnDead(BattleCharacter* unit, int32_t group);

    std::shared_ptr<Data_Team_Valkyrie> _allyTeamData;
    std::shared_ptr<Data_Team_Enemy> _enemyTeamData;
};
