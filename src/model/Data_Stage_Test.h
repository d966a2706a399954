#pragma once
// A stage of the developer test screen.

#include <cstdint>
#include <string>

#include "model/Data_Stage.h"

/// A stage built for the developer test screen from a placement id, with a given power,
/// levels and one automatic-play graph for every phase; no gold, boxes or rewards.
class Data_Stage_Test : public Data_Stage
{
public:
    Data_Stage_Test(int32_t stageEnemyDataID, std::string mapName, int32_t monsterTeamPower, int32_t stageLevel,
                    int32_t stageSkillLevel, std::string phaseAiType);

    /// Builds the phases from the stored values; the arguments are not used.
    void PlayReady(int32_t checkStageID, int32_t stagePower, int32_t stageLevel, int32_t monsterSkillLevel,
                   int32_t stageRewardGold) override;

private:
    int32_t _stageEnemyDataID = 0;
    int32_t _monsterTeamPower = 0;
    int32_t _stageLevel = 0;
    int32_t _stageSkillLevel = 0;
    std::string _phaseAiType;
};
