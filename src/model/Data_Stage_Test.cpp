/*
 * Keeps its build values in members, so that any PlayReady call rebuilds the same phases whatever
 * arguments it receives.
 */
#include "model/Data_Stage_Test.h"

Data_Stage_Test::Data_Stage_Test(int32_t stageEnemyDataID, std::string mapName, int32_t monsterTeamPower,
                                 int32_t stageLevel, int32_t stageSkillLevel, std::string phaseAiType)
    : _stageEnemyDataID(stageEnemyDataID), _monsterTeamPower(monsterTeamPower), _stageLevel(stageLevel),
      _stageSkillLevel(stageSkillLevel), _phaseAiType(std::move(phaseAiType))
{
    MapName = std::move(mapName);
    // The call reaches this class's own override, which reads the members initialised above; these
    // arguments have no effect.
    PlayReady(0, monsterTeamPower, stageLevel, stageSkillLevel, 0);
}

void Data_Stage_Test::PlayReady(int32_t, int32_t, int32_t, int32_t, int32_t)
{
    BuildPhases(_stageEnemyDataID, _monsterTeamPower, _stageLevel, _stageSkillLevel, 0, _phaseAiType);
}
