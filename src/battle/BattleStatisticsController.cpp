/*
 * Gathers the figures of one battle from messages and turns them into a statistics record on
 * request. The ready messages register the fighters and team powers, the HP and death messages add
 * to each fighter's entry in `_infos`, and the result messages bring the time, the outcome and the
 * names. Nothing is totalled in between: BuildRecord reads the current state each time, so a
 * request before the result gets the earlier time, outcome and names.
 */
#include "battle/BattleStatisticsController.h"

#include <cstdlib>

#include "battle/BattleCharacter.h"
#include "battle/BattlePvPRound.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "records/Msg_BattleStaistics.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "engine/Log.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"

using ID = MessageID;

void BattleStatisticsController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Info_UserData, ID::Call_Battle_Stage_Ready, ID::Call_PvPBattle_Ready,
                  ID::Event_Battle_Info_Hp, ID::Event_Battle_Info_Death, ID::Event_Battle_GameResult_Info,
                  ID::Event_PvPBattle_GameResult_Info, ID::Event_PvPBattle_EndInfo, ID::Request_BattleStaistics_Info,
                  ID::Request_BattleStaistics_JsonInfo})
        AddListener(id);
}

// Finds a fighter's entry by pointer, not by ID, so two monsters of the same kind stay apart. A
// fighter no ready message registered is added on the enemy side. The call can therefore grow
// `_infos`: do not keep the returned reference across another call.
BattleStatisticsController::HpVarianceInfo& BattleStatisticsController::Info(
    const std::shared_ptr<Data_Character>& fighter)
{
    for (HpVarianceInfo& info : _infos)
        if (info.Target == fighter)
            return info;
    return _infos.emplace_back(fighter, false);
}

// Registers the team up front, so that heroines who never deal or take anything still appear in
// the record. Empty slots are skipped.
void BattleStatisticsController::AddTeam(const Data_Team_Heroine* team, bool ally)
{
    if (team == nullptr)
        return;
    for (const auto& heroine : team->Valkyries())
        if (heroine)
            _infos.emplace_back(std::shared_ptr<Data_Character>(heroine), ally);
}

void BattleStatisticsController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Info_UserData: _userData = data.As<Data_User>(); break;
    case ID::Call_Battle_Stage_Ready:
        if (const auto ready = data.As<Msg_BattleStageReady>())
        {
            _allyPower = ready->AllyTeamData ? ready->AllyTeamData->Power() : 0;
            _enemyPower = ready->StageData ? ready->StageData->MonsterPower() : 0;
            AddTeam(ready->AllyTeamData.get(), true);
            // The monsters of every phase are registered at the start, including those of waves
            // the player may never reach.
            if (ready->StageData)
                for (const auto& [phase, team] : ready->StageData->MonsterTeams())
                    if (team)
                        for (const auto& monster : team->Monsters())
                            if (monster)
                                _infos.emplace_back(std::shared_ptr<Data_Character>(monster->MonsterData), false);
        }
        break;
    case ID::Call_PvPBattle_Ready:
        if (const auto ready = data.As<Msg_BattlePvPReady>())
        {
            // Only the two teams of the round at hand are registered; a missing team counts as
            // power 0.
            const BattlePvPRoundTeams teams = PvPRoundTeams(*ready);
            const std::shared_ptr<Data_Team_Valkyrie>& allies = teams.Ally;
            const std::shared_ptr<Data_Team_Enemy>& enemies = teams.Enemy;
            _allyPower = allies ? allies->Power() : 0;
            _enemyPower = enemies ? enemies->Power() : 0;
            AddTeam(allies.get(), true);
            AddTeam(enemies.get(), false);
        }
        break;
    case ID::Event_Battle_Info_Hp: OnHp(data); break;
    case ID::Event_Battle_Info_Death: OnDeath(data); break;
    case ID::Event_Battle_GameResult_Info:
        if (const auto result = data.As<Msg_BattleResultInfo>())
        {
            _battleTime = result->PlaySecond;
            _isWin = result->Win;
            if (result->UserData)
            {
                _userName = result->UserData->UserName();
                _userGuildName = result->UserData->GuildName();
            }
        }
        break;
    case ID::Event_PvPBattle_GameResult_Info:
    case ID::Event_PvPBattle_EndInfo:
        if (const auto result = data.As<Msg_PvPBattleResultInfo>())
        {
            // Both messages carry the same record type. In a 3vs3 match the figures come from the
            // end of a round, so the overall match result is ignored and cannot overwrite them.
            const bool round = msgID == ID::Event_PvPBattle_EndInfo;
            if (!round && result->PvP3vs3)
                break;
            _battleTime = result->PlaySecond;
            _isWin = result->Win;
            if (_userData)
            {
                _userName = _userData->UserName();
                _userGuildName = _userData->GuildName();
            }
            if (round)
            {
                // A round names its opponent directly. A single match gives only a user ID, which
                // is looked up in the opponent list; with no match the earlier name stays.
                if (result->PvPEnemyData)
                {
                    _enemyName = result->PvPEnemyData->Name;
                    _enemyGuildName = result->PvPEnemyData->GuildName;
                }
            }
            else if (result->PvPData)
            {
                for (const auto& enemy : result->PvPData->Enemies)
                    if (enemy && enemy->UserID == result->EnemyUserID)
                    {
                        _enemyName = enemy->Name;
                        _enemyGuildName = enemy->GuildName;
                        break;
                    }
            }
        }
        break;
    case ID::Request_BattleStaistics_Info: SendMessageImmediate(ID::Response_BattleStaistics_Info, engine::Payload(BuildRecord())); break;
    case ID::Request_BattleStaistics_JsonInfo:
        SendMessageImmediate(ID::Response_BattleStaistics_JsonInfo, engine::Payload(BuildRecord()->ToJsonText()));
        break;
    default: break;
    }
}

// A value of 0 or less is damage and counts twice: -30 adds 30 to the target's Damage (taken) and
// 30 to the caster's Hit (dealt). A positive value is healing and goes to the caster alone: 20
// adds 20 to the healer's Heal and nothing to the one healed.
void BattleStatisticsController::OnHp(const engine::Payload& data)
{
    const auto hp = data.As<Msg_BattleCharacterHpVarianceInfo>();
    if (!hp)
        return;
    // Logged but not dropped: the side that is known still gets its share.
    if (!hp->Caster || !hp->Target)
        engine::Log::Error("Staistics GetInfo");
    if (hp->Value <= 0)
    {
        const int32_t amount = std::abs(hp->Value);
        if (hp->Target)
            Info(hp->Target).Damage += amount;
        if (hp->Caster)
            Info(hp->Caster).Hit += amount;
    }
    else if (hp->Caster)
    {
        Info(hp->Caster).Heal += hp->Value;
    }
}

void BattleStatisticsController::OnDeath(const engine::Payload& data)
{
    const auto death = data.As<Msg_BattleCharacterDeathInfo>();
    if (!death)
        return;
    if (!death->Attacker || !death->Target)
    {
        // A death without an attacker (a condition's tick, say) is not counted at all.
        engine::Log::Error("Staistics GetInfo");
        return;
    }
    // `attacker` is finished with before Info runs for the target, since that call may add an
    // entry.
    HpVarianceInfo& attacker = Info(death->Attacker);
    bool listed = false;
    // The same victim is listed once per attacker, even if its death is reported again.
    for (const auto& killed : attacker.Kills)
        listed = listed || killed == death->Target;
    if (!listed)
        attacker.Kills.push_back(death->Target);
    Info(death->Target).Dead = true;
}

// Grade and skin exist for heroines only; a monster keeps the defaults, and a null fighter gives
// an empty record.
Msg_BattleStaistics::IDInfo BattleStatisticsController::IDInfoOf(const std::shared_ptr<Data_Character>& fighter)
{
    Msg_BattleStaistics::IDInfo id;
    if (!fighter)
        return id;
    id.ID = fighter->ID();
    if (const auto* heroine = dynamic_cast<const Data_Character_Valkyrie*>(fighter.get()))
    {
        id.Grade = static_cast<int32_t>(heroine->Grade());
        id.Skin = heroine->Skin;
    }
    return id;
}

std::shared_ptr<Msg_BattleStaistics> BattleStatisticsController::BuildRecord() const
{
    const auto idInfo = &BattleStatisticsController::IDInfoOf;
    auto record = std::make_shared<Msg_BattleStaistics>();
    record->Time = _battleTime;
    record->IsWin = _isWin;
    record->AllyTeam.Name = _userName;
    record->AllyTeam.GuildName = _userGuildName;
    record->AllyTeam.Power = _allyPower;
    record->EnermyTeam.Name = _enemyName;
    record->EnermyTeam.GuildName = _enemyGuildName;
    record->EnermyTeam.Power = _enemyPower;
    for (const HpVarianceInfo& info : _infos)
    {
        Msg_BattleStaistics::MemberInfo member;
        member.IsDead = info.Dead;
        member.Info = idInfo(info.Target);
        for (const auto& killed : info.Kills)
            member.KillInfos.push_back(idInfo(killed));
        // The order is fixed: damage dealt, damage taken, healing done.
        member.Value = {info.Hit, info.Damage, info.Heal};
        (info.Ally ? record->AllyTeam : record->EnermyTeam).MemberList.push_back(std::move(member));
    }
    return record;
}
