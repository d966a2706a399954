#pragma once
// The common part of the spawners that fight the player's heroines against monster waves.

#include <cstdint>
#include <map>
#include <memory>

#include "battle/BattleCharacterController.h"
#include "model/Data_Team_Monster.h"

class Data_Character_Monster;

/// Creates the player's heroines (group 2 against monsters) and prepares monsters hidden and
/// parked far off until a phase reveals them. The stage spawner prepares every phase at the
/// ready call; the maze spawner prepares each phase's monsters when the phase starts.
class BattleCharacterController_Waves : public BattleCharacterController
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

private:
    int32_t _index = 0; // monsters prepared in this scene load, in their object names and tags
    // Keyed by model; the map is looked up, never walked, so its order does not matter.
    std::map<std::shared_ptr<Data_Character_Monster>, engine::Ref<BattleCharacterMonster>> _monsterObjs;
};
