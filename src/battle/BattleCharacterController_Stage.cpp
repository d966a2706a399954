/*
 * Fields the units of stage and tutorial battles and reports when either side is wiped out. The
 * ready message creates the heroines at once but only readies the monsters, for all phases
 * together; a phase's monsters are created when their team message arrives. Deaths take units off
 * the lists, and the last one on a side triggers its report. The two developer test messages do
 * the readying and creating in one step and then start the battle themselves.
 */
#include "battle/BattleCharacterController_Stage.h"

#include <string>

#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/BattleUnitTemplates.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleStageReady.h"
#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"

namespace
{
using ID = MessageID;
} // namespace

void BattleCharacterController_Stage::AddMessageListener()
{
    BattleCharacterController::AddMessageListener();
    // The two test messages are listened for in every build, but their cases exist only with
    // GC_DEV_TOOLS.
    for (ID id : {ID::Call_Battle_Tutorial_Ready, ID::Call_Battle_Stage_Ready, ID::Event_Battle_MonsterTeam,
                  ID::Event_Battle_StagePhaseNumber, ID::Event_Battle_DeadMonster, ID::Event_Battle_DeadAlly,
                  ID::Call_Test_Battle_SkillTestReady, ID::Call_Test_Battle_AITestReady})
        AddListener(id);
}

void BattleCharacterController_Stage::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    BattleCharacterController::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_Stage_Ready:
        if (const auto ready = data.As<Msg_BattleStageReady>())
            ReadyStage(ready->AllyTeamData, ready->StageData);
        break;
    case ID::Call_Battle_Tutorial_Ready:
        if (const auto ready = data.As<Msg_BattleTutorialReady>())
            ReadyStage(ready->AllyTeamData, ready->StageData);
        break;
    case ID::Event_Battle_MonsterTeam:
    {
        const auto team = data.As<Data_Team_Monster>();
        if (!team)
            break;
        // Kept as a member because ApplyFormationDebuff reads it once the loop is done. Each phase
        // replaces it, so the debuff lands on the newest team.
        _monsterTeamData = team;
        const auto models = team->SlotCharacterList();
        // The loop index is the slot number, so gaps do not shift the others: with models in
        // places 0 and 2 only, slots 0 and 2 are created. A slot without monster info is skipped
        // as well.
        for (size_t i = 0; i < models.size(); ++i)
            if (models[i])
                if (const auto info = team->GetMonsterInfo(static_cast<int32_t>(i)))
                    CreateMonster(models[i], static_cast<int32_t>(i), *info);
        ApplyFormationDebuff();
        break;
    }
    // Allows the new phase to report its own win; the flag otherwise blocks any report after the
    // first.
    case ID::Event_Battle_StagePhaseNumber: _allMonsterDead = false; break;
    case ID::Event_Battle_DeadMonster:
    {
        BattleCharacter* unit = BattleCharacter::FromPayload(data);
        if (unit == nullptr)
            break;
        // Taken off the list first, so the last monster's death leaves an empty side, which
        // IsAllDead counts as dead.
        RemoveCharacter(CharacterGroupID::Monster, unit);
        if (IsAllDead(unit->GroupID) && !_allMonsterDead)
        {
            // Set before sending, so another death during the handling of the message cannot
            // report the phase twice.
            _allMonsterDead = true;
            LogManager::Instance().GameLog(LogManager::Tag::DEAD, "몬스터 전원 사망");
            SendMessage(ID::Event_Battle_AllMonsterDead);
        }
        break;
    }
    case ID::Event_Battle_DeadAlly:
    {
        BattleCharacter* unit = BattleCharacter::FromPayload(data);
        if (unit == nullptr)
            break;
        LogManager::Instance().GameLog_Dead(unit->Data() ? unit->Data()->Name() : std::string());
        RemoveCharacter(CharacterGroupID::Ally, unit);
        // Defeat is reported straight from the death, since these battles have no standby heroines
        // to wait for. No flag guards it, unlike the monster side.
        if (IsAllDead(unit->GroupID))
        {
            LogManager::Instance().GameLog(LogManager::Tag::DEAD, "아군 전원 사망");
            SendMessage(ID::Event_Battle_AllValkyrieDead);
        }
        break;
    }
#ifdef GC_DEV_TOOLS
    case ID::Call_Test_Battle_SkillTestReady:
        if (const auto ready = data.As<Msg_Test_SkillTestReady>())
        {
            // Both teams must stand before the debuff and the leader skill messages, which act on
            // units already created. The encounter follows immediately.
            CreateAllies(ready->AllyTeamData);
            ReadyAndCreate(ready->MonsterTeamData);
            ApplyFormationDebuff();
            SendMessage(ID::Call_Battle_ActionReadyLeaderSkill);
            SendMessage(ID::Call_Battle_ActionLeaderSkill);
            SendMessage(ID::Call_Battle_RandomShowMegaphone);
            SendMessage(ID::Event_Battle_Encounter);
        }
        break;
    case ID::Call_Test_Battle_AITestReady:
        if (const auto ready = data.As<Msg_Test_SkillTestReady>())
        {
            CreateAllies(ready->AllyTeamData);
            ReadyAndCreate(ready->MonsterTeamData);
            SendMessage(ID::Call_Battle_ActionReadyLeaderSkill);
            SendMessage(ID::Call_Battle_ActionLeaderSkill);
            SendMessage(ID::Call_Battle_RandomShowMegaphone);
            // The delays put the AI macro message, at 0.1 seconds, ahead of the encounter at 1
            // second.
            SendMessageDelay(ID::Editor_AI_Battle_SetAIMacro, {}, 0.1f);
            SendMessageDelay(ID::Event_Battle_Encounter, {}, 1.0f);
        }
        break;
#endif
    default: break;
    }
}

void BattleCharacterController_Stage::CreateAllies(const std::shared_ptr<Data_Team_Valkyrie>& team)
{
    // Stored even when null, so no earlier team lingers and ApplyFormationDebuff then does
    // nothing.
    _allyTeamData = team;
    if (!team)
        return;
    ForEachTeamSlot(*team, [this](std::shared_ptr<Data_Character> data, int32_t index, int32_t x, int32_t z,
                                  bool leader) { CreateAlly(std::move(data), index, x, z, leader); });
}

// Phases count from 1 up to and including PhaseCount, so a stage of 3 readies phases 1, 2 and 3. A
// phase without a team is skipped. Without stage data the heroines are still created, but no
// monster is readied.
void BattleCharacterController_Stage::ReadyStage(const std::shared_ptr<Data_Team_Valkyrie>& team,
                                                 const std::shared_ptr<Data_Stage>& stage)
{
    CreateAllies(team);
    if (!stage)
        return;
    for (int32_t phase = 1; phase <= stage->PhaseCount(); ++phase)
    {
        const auto monsters = stage->GetPhaseMonsterTeam(phase);
        if (!monsters)
            continue;
        const auto models = monsters->SlotCharacterList();
        for (size_t i = 0; i < models.size(); ++i)
            if (models[i])
                if (const auto info = monsters->GetMonsterInfo(static_cast<int32_t>(i)))
                    ReadyMonster(models[i], static_cast<int32_t>(i), *info);
    }
}

// Joins the two steps that a normal stage keeps apart, because a test battle gets its single
// monster team directly. Each monster is readied just before it is created.
void BattleCharacterController_Stage::ReadyAndCreate(const std::shared_ptr<Data_Team_Monster>& team)
{
    _monsterTeamData = team;
    if (!team)
        return;
    const auto models = team->SlotCharacterList();
    for (size_t i = 0; i < models.size(); ++i)
        if (models[i])
            if (const auto info = team->GetMonsterInfo(static_cast<int32_t>(i)))
            {
                ReadyMonster(models[i], static_cast<int32_t>(i), *info);
                CreateMonster(models[i], static_cast<int32_t>(i), *info);
            }
}

// Works one way, from the heroines' formation onto the monsters. It needs both teams stored, so
// callers run it after both members are set.
void BattleCharacterController_Stage::ApplyFormationDebuff()
{
    if (_allyTeamData && _monsterTeamData && _allyTeamData->FormationApplyEffect())
        _monsterTeamData->SetEnemyFormationDebuff(_allyTeamData->Formation);
}

void BattleCharacterController_Stage::RebirthValkyrieImpl(BattleCharacter* rebirthCharacter)
{
    SendMessage(ID::Event_Battle_RevivalValkyrie_Stage, BattleCharacter::ToPayload(rebirthCharacter));
}

// The monsters' counterpart of the hook above, with a message of its own so that listeners can
// tell the sides apart.
void BattleCharacterController_Stage::RebirthMonsterImpl(BattleCharacter* rebirthCharacter)
{
    SendMessage(ID::Event_Battle_RevivalMonster_Stage, BattleCharacter::ToPayload(rebirthCharacter));
}
