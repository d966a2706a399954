/*
 * Fields two heroine teams against each other and watches for one of them to be wiped out. The
 * ready message yields both teams; each filled slot passes through CreateHeroine, which builds,
 * registers and announces the unit, and only then are the formation debuffs exchanged. Death
 * messages from either side meet in OnDead, which takes the unit off its list and tests what is
 * left.
 */
#include "battle/BattleCharacterController_PvP.h"

#include <string>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/BattlePvPRound.h"
#include "battle/BattleUnitTemplates.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleStageReady.h"
#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "model/Data_Character.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"

namespace
{
using ID = MessageID;
} // namespace

void BattleCharacterController_PvP::AddMessageListener()
{
    BattleCharacterController::AddMessageListener();
    for (ID id : {ID::Call_PvPBattle_Ready, ID::Event_Battle_DeadAlly, ID::Event_Battle_DeadEnemy})
        AddListener(id);
}

void BattleCharacterController_PvP::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    BattleCharacterController::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_PvPBattle_Ready: OnReady(data); break;
    case ID::Event_Battle_DeadAlly: OnDead(BattleCharacter::FromPayload(data), CharacterGroupID::Ally); break;
    case ID::Event_Battle_DeadEnemy: OnDead(BattleCharacter::FromPayload(data), CharacterGroupID::Enemy); break;
    default: break;
    }
}

void BattleCharacterController_PvP::OnReady(const engine::Payload& data)
{
    const auto ready = data.As<Msg_BattlePvPReady>();
    if (!ready)
        return;
    BattlePvPRoundTeams teams = PvPRoundTeams(*ready);
    _allyTeamData = std::move(teams.Ally);
    _enemyTeamData = std::move(teams.Enemy);
    // A missing team is only logged. The side that is present is still created, while the debuffs
    // below need both.
    if (!_allyTeamData || !_enemyTeamData)
        LogManager::LogError("PvPBattle_Ready without both teams");
    if (_allyTeamData)
        ForEachTeamSlot(*_allyTeamData, [this](std::shared_ptr<Data_Character> unit, int32_t index, int32_t x,
                                               int32_t z, bool leader) { CreateAlly(std::move(unit), index, x, z, leader); });
    if (_enemyTeamData)
        ForEachTeamSlot(*_enemyTeamData, [this](std::shared_ptr<Data_Character> unit, int32_t index, int32_t x,
                                                int32_t z, bool leader) { CreateEnemy(std::move(unit), index, x, z, leader); });
    // Each direction is tested on its own, so both teams, one or neither may end up debuffed.
    if (_allyTeamData && _enemyTeamData)
    {
        if (_allyTeamData->FormationApplyEffect())
            _enemyTeamData->SetEnemyFormationDebuff(_allyTeamData->Formation);
        if (_enemyTeamData->FormationApplyEffect())
            _allyTeamData->SetEnemyFormationDebuff(_enemyTeamData->Formation);
    }
}

// Removal comes before the test, so the last death leaves an empty list, which IsAllDead counts as
// dead. The unit must outlive its removal, because its group is read afterwards.
void BattleCharacterController_PvP::OnDead(BattleCharacter* unit, int32_t group)
{
    if (unit == nullptr)
        return;
    RemoveCharacter(group, unit);
    if (!IsAllDead(unit->GroupID))
        return;
    const bool ally = group == CharacterGroupID::Ally;
    LogManager::Instance().GameLog(LogManager::Tag::DEAD, ally ? "아군 전원 사망" : "적군 전원 사망");
    SendMessage(ally ? ID::Event_Battle_AllValkyrieDead : ID::Event_Battle_AllEnemyDead);
}

BattleCharacter* BattleCharacterController_PvP::CreateAlly(std::shared_ptr<Data_Character> characterData,
                                                           int32_t index, int32_t positionX, int32_t positionZ,
                                                           bool leader)
{
    return CreateHeroine(std::move(characterData), index, positionX, positionZ, leader, true);
}

BattleCharacter* BattleCharacterController_PvP::CreateEnemy(std::shared_ptr<Data_Character> characterData,
                                                            int32_t index, int32_t positionX, int32_t positionZ,
                                                            bool leader)
{
    return CreateHeroine(std::move(characterData), index, positionX, positionZ, leader, false);
}

// Shared by both sides; the ally flag picks the object name, the two groups and the message. Slot
// 2 becomes "Ally2" or "Enemy2", both from the same template. Returns null, with nothing
// registered or announced, when the object or its BattleCharacterValkyrie component is missing.
BattleCharacter* BattleCharacterController_PvP::CreateHeroine(std::shared_ptr<Data_Character> characterData,
                                                              int32_t index, int32_t positionX, int32_t positionZ,
                                                              bool leader, bool ally)
{
    engine::GameObject* object =
        CreateUnitObject(BattleUnitTemplates::Valkyrie_Base, (ally ? "Ally" : "Enemy") + std::to_string(index));
    auto* unit = object != nullptr ? object->GetComponent<BattleCharacterValkyrie>() : nullptr;
    if (unit == nullptr)
        return nullptr;
    const int32_t group = ally ? CharacterGroupID::Ally : CharacterGroupID::Enemy;
    unit->SetSlotInfo(index, positionX, positionZ);
    // The unit receives its own group first and the opposing one second, so an ally gets Ally and
    // Enemy, and an opponent the reverse.
    unit->Set(group, ally ? CharacterGroupID::Enemy : CharacterGroupID::Ally, std::move(characterData), this, leader,
              1.0f);
    // Registered before the state change and the created message, so a listener that queries the
    // lists on that message already finds the unit.
    AddCharacter(group, unit);
    unit->ChangeState(BattleCharacter::State::Stand);
    SendMessage(ally ? ID::Event_Battle_CreatedAlly : ID::Event_Battle_CreatedEnemy, BattleCharacter::ToPayload(unit));
    return unit;
}

// Announces the revival with the same message that stage battles use, so its listeners need no
// arena case.
void BattleCharacterController_PvP::RebirthValkyrieImpl(BattleCharacter* rebirthCharacter)
{
    SendMessage(ID::Event_Battle_RevivalValkyrie_Stage, BattleCharacter::ToPayload(rebirthCharacter));
}
