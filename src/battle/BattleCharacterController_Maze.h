#pragma once
// The unit spawner of maze battles.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "battle/BattleCharacterController_Waves.h"
#include "engine/Payload.h"

class Data_Maze;
class Data_Team_Valkyrie;

/// Fields the first four heroines of the maze run, keeps the rest standing by in slot order and
/// brings the first of them into a fallen heroine's slot when the phase driver asks at a turn
/// end; creates each phase's monsters when the phase starts, with the HP saved before a revival
/// reload (a monster saved below 1 HP stays dead); reports all monsters dead once per phase and
/// the whole maze team dead only at the next-heroine request.
///
/// A phase that creates no monster at all (every saved monster dead) is reported won at once,
/// since no death would ever report it.
class BattleCharacterController_Maze : public BattleCharacterController_Waves
{
public:
    class DeadInfo
    {
    public:
        int32_t SlotIndex = 0;
        int32_t SlotX = 0;
        int32_t SlotY = 0;
    };

    /// The value of Battle_MazeRevival_MonsterInfo: monster slot index to current HP.
    class MonsterInfo : public engine::PayloadObject
    {
    public:
        std::map<int32_t, int32_t> HPs;
    };

    const std::vector<int32_t>& TeamValkyrieIDs() const { return _teamValkyrieIDs; }
    const std::vector<int32_t>& StandbyValkyrieIDs() const { return _standbyValkyrieIDs; }
    const std::shared_ptr<Data_Team_Valkyrie>& AllyTeamData() const { return _allyTeamData; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void RebirthValkyrieImpl(BattleCharacter* rebirthCharacter) override;

private:
    void OnReady(const engine::Payload& data);
    void OnMonsterTeam(const engine::Payload& data);
    void OnDeadMonster(BattleCharacter* unit);
    void OnDeadAlly(BattleCharacter* unit);
    void NextValkyrie();
    void SaveMonsterHp();
    void ReportAllMonsterDead();
#ifdef GC_DEV_TOOLS
    void KillAll(int32_t group);
#endif

    std::shared_ptr<Data_Team_Valkyrie> _allyTeamData;
    std::shared_ptr<Data_Team_Monster> _monsterTeamData;
    std::shared_ptr<Data_Maze> _playMazeData;
    bool _allMonsterDead = false;
    std::vector<int32_t> _teamValkyrieIDs;
    std::vector<int32_t> _standbyValkyrieIDs;
    std::deque<DeadInfo> _deadInfo;
};
