/*
 * Keeps the maze's heroine and monster rosters in step with the battle, driven by messages. The
 * ready message splits the maze team into fighters and standbys, and each monster team message
 * fills the monster side. A heroine's death queues her slot, and the next-heroine request later
 * drains that queue from the standby list or reports defeat. Using a revival potion writes the
 * monsters' HP to the UIStateInfoManager store, where the next monster team message picks it up
 * and then removes it.
 */
#include "battle/BattleCharacterController_Maze.h"

#include <algorithm>
#include <string>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterConditionController.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleMazeBuffController.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleStageReady.h"
#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Maze.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/UIStateInfoManager.h"

namespace
{
using ID = MessageID;
using Key = UIStateInfoManager::Key;
} // namespace

void BattleCharacterController_Maze::AddMessageListener()
{
    BattleCharacterController_Waves::AddMessageListener();
    // The two AllRemove messages are listened for in every build, but only a GC_DEV_TOOLS build
    // has cases for them; otherwise they end in the default branch.
    for (ID id : {ID::Call_Battle_Maze_Ready, ID::Event_Battle_MonsterTeam, ID::Event_Battle_StagePhaseNumber,
                  ID::Event_Battle_StagePhaseReady, ID::Event_Battle_DeadMonster, ID::Event_Battle_DeadAlly,
                  ID::Call_Battle_Maze_NextValkyrie, ID::Event_Battle_Maze_UseRevivalPotion,
                  ID::Call_Battle_Maze_AllRemoveValkyrie, ID::Call_Battle_Maze_AllRemoveMonster})
        AddListener(id);
}

void BattleCharacterController_Maze::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    BattleCharacterController_Waves::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_Maze_Ready: OnReady(data); break;
    case ID::Event_Battle_MonsterTeam: OnMonsterTeam(data); break;
    case ID::Event_Battle_StagePhaseNumber:
    // Rearms the once-per-phase report. If the flag stayed set, ReportAllMonsterDead would return
    // early and the next phase's win would go unannounced.
    case ID::Event_Battle_StagePhaseReady: _allMonsterDead = false; break;
    case ID::Event_Battle_DeadMonster: OnDeadMonster(BattleCharacter::FromPayload(data)); break;
    case ID::Event_Battle_DeadAlly: OnDeadAlly(BattleCharacter::FromPayload(data)); break;
    case ID::Call_Battle_Maze_NextValkyrie: NextValkyrie(); break;
    case ID::Event_Battle_Maze_UseRevivalPotion: SaveMonsterHp(); break;
#ifdef GC_DEV_TOOLS
    // The developer overlay's "Maze Lose" and "Maze Next".
    case ID::Call_Battle_Maze_AllRemoveValkyrie:
        // Both lists are emptied before the kills, so a next-heroine request finds no one left and
        // reports defeat instead of fielding a standby. The defeat message is also sent from here
        // after 1 second, without waiting for such a request.
        _teamValkyrieIDs.clear();
        _standbyValkyrieIDs.clear();
        KillAll(CharacterGroupID::Ally);
        SendMessageDelayRealtime(ID::Event_Battle_AllValkyrieDead, {}, 1.0f);
        break;
    case ID::Call_Battle_Maze_AllRemoveMonster: KillAll(CharacterGroupID::Monster); break;
#endif
    default: break;
    }
}

void BattleCharacterController_Maze::OnReady(const engine::Payload& data)
{
    const auto ready = data.As<Msg_BattleMazeReady>();
    if (!ready || !ready->MazeData)
        return;
    _playMazeData = ready->MazeData;
    _playMazeData->TeamReady();
    _allyTeamData = _playMazeData->GetCurrentValkyrieTeam();
    _teamValkyrieIDs.clear();
    _standbyValkyrieIDs.clear();
    // The team list takes every positive ID, and the standby list only those outside the current
    // team. With IDs 11, 12, 13, 14, 15, 0 and a current team of 11 to 14, the team list holds 11
    // to 15, standby holds 15, and the 0 is skipped as an empty place.
    for (const int32_t id : _playMazeData->TeamValkyrieIDs)
    {
        if (id <= 0)
            continue;
        _teamValkyrieIDs.push_back(id);
        const bool fighting = _allyTeamData && std::find(_allyTeamData->ValkyrieIDs().begin(),
                                                         _allyTeamData->ValkyrieIDs().end(),
                                                         id) != _allyTeamData->ValkyrieIDs().end();
        if (!fighting)
            _standbyValkyrieIDs.push_back(id);
    }
    if (_allyTeamData)
        ForEachTeamSlot(*_allyTeamData, [this](std::shared_ptr<Data_Character> unit, int32_t index, int32_t x,
                                               int32_t z, bool leader) { CreateAlly(std::move(unit), index, x, z, leader); });
}

void BattleCharacterController_Maze::OnMonsterTeam(const engine::Payload& data)
{
    const auto team = data.As<Data_Team_Monster>();
    if (!team)
        return;
    const auto saved =
        UIStateInfoManager::Instance().GetInfo(Key::Battle_MazeRevival_MonsterInfo).As<MonsterInfo>();
    _monsterTeamData = team;
    const auto models = team->SlotCharacterList();
    bool created = false;
    for (size_t i = 0; i < models.size(); ++i)
    {
        if (!models[i])
            continue;
        const int32_t slot = static_cast<int32_t>(i);
        if (saved)
        {
            // A slot missing from the saved map counts as dead, just like one saved with 0. With
            // saved HP {0: 350, 1: 0} and models in slots 0, 1 and 2, only slot 0 is created, with
            // 350 HP.
            const auto hp = saved->HPs.find(slot);
            if (hp == saved->HPs.end() || hp->second < 1)
            {
                // Stays dead, also in what the next potion saves.
                models[i]->CurrentHp = 0;
                continue;
            }
            models[i]->SetCurrentHp(hp->second);
        }
        const auto info = team->GetMonsterInfo(slot);
        if (!info)
            continue;
        ReadyMonster(models[i], slot, *info);
        CreateMonster(models[i], slot, *info);
        created = created || PreparedMonster(models[i]) != nullptr;
    }
    if (_allyTeamData && _allyTeamData->FormationApplyEffect())
        team->SetEnemyFormationDebuff(_allyTeamData->Formation);
    // The saved HP serves one monster team only. Left in the store, it would be applied to the
    // same slots of the next phase's monsters.
    UIStateInfoManager::Instance().Remove(Key::Battle_MazeRevival_MonsterInfo);
    // Every monster of a resumed phase was already dead: nothing would report the phase won.
    if (!created)
        ReportAllMonsterDead();
}

// The unit leaves the list before the test, so the last death leaves an empty side, which
// IsAllDead counts as dead. The unit object is still read after its removal, for its group.
void BattleCharacterController_Maze::OnDeadMonster(BattleCharacter* unit)
{
    if (unit == nullptr)
        return;
    RemoveCharacter(CharacterGroupID::Monster, unit);
    if (IsAllDead(unit->GroupID))
        ReportAllMonsterDead();
}

void BattleCharacterController_Maze::ReportAllMonsterDead()
{
    if (_allMonsterDead)
        return;
    // Set before the message goes out, so a further death raised while it is being handled cannot
    // report the phase a second time.
    _allMonsterDead = true;
    LogManager::Instance().GameLog(LogManager::Tag::DEAD, "몬스터 전원 사망");
    SendMessage(ID::Event_Battle_AllMonsterDead);
}

// Only records the loss: the slot joins the queue in order of death and the ID leaves the team
// list. Defeat is left to NextValkyrie, because standbys may still take over. Without unit data
// the ID is 0, which the team list never holds, so nothing is erased from it.
void BattleCharacterController_Maze::OnDeadAlly(BattleCharacter* unit)
{
    if (unit == nullptr)
        return;
    _deadInfo.push_back({unit->SlotIndex, unit->SlotX, unit->SlotY});
    const int32_t id = unit->Data() ? unit->Data()->ID() : 0;
    std::erase(_teamValkyrieIDs, id);
    LogManager::Instance().GameLog_Dead(unit->Data() ? unit->Data()->Name() : std::string());
    RemoveCharacter(CharacterGroupID::Ally, unit);
    if (_playMazeData)
        _playMazeData->AddDeadValkyrieID(id);
}

// The team list covers fighters and standbys alike, so when it is empty nobody is left and the
// battle is lost. An empty standby list alone means that the survivors fight on without
// replacements.
void BattleCharacterController_Maze::NextValkyrie()
{
    if (_teamValkyrieIDs.empty())
    {
        LogManager::Instance().GameLog(LogManager::Tag::DEAD, "아군 전원 사망");
        SendMessage(ID::Event_Battle_AllValkyrieDead);
        return;
    }
    if (_standbyValkyrieIDs.empty())
    {
        SendMessage(ID::Event_Battle_Maze_EmptyStandbyValkyrie);
        return;
    }
    // Pairs the oldest death with the first standby. With deaths in slots 2 and 0 and standbys 15
    // and 16, heroine 15 enters slot 2 and 16 enters slot 0. Once standbys run out, the remaining
    // entries are dropped and their slots stay empty.
    while (!_deadInfo.empty())
    {
        const DeadInfo slot = _deadInfo.front();
        _deadInfo.pop_front();
        if (_standbyValkyrieIDs.empty() || !_allyTeamData)
            continue;
        const int32_t standby = _standbyValkyrieIDs.front();
        _allyTeamData->SetSlot(slot.SlotIndex, standby);
        std::shared_ptr<Data_Character_Valkyrie> heroine = _allyTeamData->GetCharacterDataByID(standby);
        _standbyValkyrieIDs.erase(_standbyValkyrieIDs.begin());
        if (!heroine)
        {
            LogManager::LogError("Maze standby heroine without a model:" + std::to_string(standby));
            continue;
        }
        heroine->ResetFormationAllStat();
        heroine->UpdateStat();
        heroine->Reset();
        // The newcomer takes over the slot and its place but not the lead, even when the fallen
        // heroine was the leader.
        RebirthAlly(std::move(heroine), CharacterGroupID::Monster, slot.SlotIndex, slot.SlotX, slot.SlotY, false);
    }
}

// Gives the reborn heroine the maze's buffs, one message per entry of the Buff map, sent straight
// to her own condition controller so that no other unit receives it. The revival message goes out
// first and does not depend on the maze data.
void BattleCharacterController_Maze::RebirthValkyrieImpl(BattleCharacter* rebirthCharacter)
{
    SendMessage(ID::Event_Battle_RevivalCharacter_Maze, BattleCharacter::ToPayload(rebirthCharacter));
    if (!_playMazeData || rebirthCharacter == nullptr)
        return;
    auto* conditions = rebirthCharacter->GameObject().GetComponent<BattleCharacterConditionController>();
    if (conditions == nullptr)
        return;
    for (const auto& [group, value] : _playMazeData->Buff)
    {
        auto buff = std::make_shared<Msg_BattleMazeCondition>();
        buff->Table = BattleMazeBuffController::GetMazeBuffTable(group);
        buff->Value = value;
        conditions->DirectMessage(ID::Call_Battle_Maze_ApplyBuff, this, engine::Payload(std::move(buff)));
    }
}

// Stores HP under the slot index, the key OnMonsterTeam looks up. Negative HP is raised to 0, so
// -20 is saved as 0 and read back as dead.
void BattleCharacterController_Maze::SaveMonsterHp()
{
    auto info = std::make_shared<MonsterInfo>();
    if (_monsterTeamData)
    {
        const auto models = _monsterTeamData->SlotCharacterList();
        for (size_t i = 0; i < models.size(); ++i)
            if (models[i])
                info->HPs[static_cast<int32_t>(i)] = std::max(0, models[i]->CurrentHp);
    }
    UIStateInfoManager::Instance().SetInfo(Key::Battle_MazeRevival_MonsterInfo, engine::Payload(std::move(info)));
}

#ifdef GC_DEV_TOOLS
// Walks a separate copy of the side's list, so units taken off the controller's list while they
// die do not disturb the loop. A group without a side gives an empty list.
void BattleCharacterController_Maze::KillAll(int32_t group)
{
    for (BattleCharacter* unit : GetCharacterList(group).value_or(CharacterList{}))
        if (unit != nullptr)
            unit->ChangeState(BattleCharacter::State::Die);
}
#endif
