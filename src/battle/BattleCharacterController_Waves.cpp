/*
 * Builds heroines in one step and monsters in two. A heroine is created, registered and announced
 * at once. A monster is first built, parked inactive and stored under its model, then found again
 * by that model, activated, registered and announced. The reveal therefore needs the very same
 * model object that was prepared; with any other it does nothing.
 */
#include "battle/BattleCharacterController_Waves.h"

#include <string>

#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/BattleUnitTemplates.h"
#include "battle/CharacterGroupID.h"
#include "engine/GameObject.h"
#include "model/Data_Character_Monster.h"

namespace
{
using ID = MessageID;
} // namespace

// Returns null, with nothing registered or announced, if the object or its heroine component can't
// be had.
BattleCharacter* BattleCharacterController_Waves::CreateAlly(std::shared_ptr<Data_Character> characterData,
                                                             int32_t index, int32_t positionX, int32_t positionZ,
                                                             bool leader)
{
    engine::GameObject* object = CreateUnitObject(BattleUnitTemplates::Valkyrie_Base, "Ally" + std::to_string(index));
    auto* unit = object != nullptr ? object->GetComponent<BattleCharacterValkyrie>() : nullptr;
    if (unit == nullptr)
        return nullptr;
    unit->Set(CharacterGroupID::Ally, CharacterGroupID::Monster, std::move(characterData), this, leader, 1.0f);
    unit->SetSlotInfo(index, positionX, positionZ);
    AddCharacter(CharacterGroupID::Ally, unit);
    unit->ChangeState(BattleCharacter::State::Stand);
    // Sent last, so that listeners find the unit registered and already in its state.
    SendMessage(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(unit));
    return unit;
}

void BattleCharacterController_Waves::ReadyMonster(const std::shared_ptr<Data_Character_Monster>& monsterData,
                                                   int32_t index, const Data_Team_Monster::MonsterInfo& info)
{
    if (!monsterData)
        return;
    // The first number is the running counter and the bracketed one the caller's index. With
    // counter 1, index 1, X 0 and Z 1 the name is "1 Monster[1]_0_1" and the tag below "_1/2_2",
    // as the counter has moved on by then.
    const std::string name = std::to_string(_index) + " Monster[" + std::to_string(index) + "]_" +
                             std::to_string(info.X) + "_" + std::to_string(info.Z);
    ++_index;
    engine::GameObject* object = CreateUnitObject(BattleUnitTemplates::Monster_Base, name);
    auto* unit = object != nullptr ? object->GetComponent<BattleCharacterMonster>() : nullptr;
    if (unit == nullptr)
        return;
    unit->SetSlotInfo(index, info.X, info.Z);
    unit->Set(CharacterGroupID::Monster, CharacterGroupID::Ally, monsterData, this, false,
              monsterData->ConditionScale());
    unit->SetMonsterInfo(info.RewardGold, info.RewardBoxGrade, info.BossType, info.TurnEndMacro, info.TeamTurnEndMacro);
    const float scale = monsterData->Scale();
    object->Transform().SetLocalScale({scale, scale, scale});
    if (info.BossType == Type_Boss::None)
        monsterData->SetNameTag("_" + std::to_string(info.X + 1) + "/" + std::to_string(info.Z + 1) + "_" +
                                std::to_string(_index));
    // Until its phase comes the unit is inactive and absent from the group lists, so queries for
    // living monsters don't see it.
    object->Transform().SetPosition({ParkingPosition, ParkingPosition, ParkingPosition});
    object->SetActive(false);
    // Preparing a model again replaces its entry, and the earlier unit can no longer be looked up.
    _monsterObjs[monsterData] = unit;
    SendMessage(ID::Call_Battle_CreateMonsterInfoMacro, BattleCharacter::ToPayload(unit));
}

BattleCharacterMonster* BattleCharacterController_Waves::PreparedMonster(
    const std::shared_ptr<Data_Character_Monster>& monsterData) const
{
    const auto it = _monsterObjs.find(monsterData);
    return it == _monsterObjs.end() ? nullptr : it->second.Get();
}

// Index and slot info go unused because ReadyMonster has already stored them in the unit.
void BattleCharacterController_Waves::CreateMonster(const std::shared_ptr<Data_Character_Monster>& monsterData,
                                                    int32_t /*index*/, const Data_Team_Monster::MonsterInfo& /*info*/)
{
    BattleCharacterMonster* unit = PreparedMonster(monsterData);
    if (unit == nullptr)
        return;
    unit->GameObject().SetActive(true);
    unit->SetReadyMonster();
    AddCharacter(CharacterGroupID::Monster, unit);
    unit->ChangeState(BattleCharacter::State::Idle);
    SendMessage(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(unit));
}
