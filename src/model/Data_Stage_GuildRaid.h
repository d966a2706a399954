#pragma once
// One guild raid stage.

#include <cstdint>
#include <memory>
#include <string>

#include "model/Data_Stage.h"

class Table_Guild_raid_info;

/// A guild raid stage, built by the guild raid model from its raid row; its stage id is the
/// raid level, and entering costs guild coins.
class Data_Stage_GuildRaid : public Data_Stage
{
public:
    Data_Stage_GuildRaid(int32_t level, std::shared_ptr<const Table_Guild_raid_info> RaidStage, std::string token);

    int32_t ClearPoint = 0;
    std::string Boss_Resource;
    int32_t Enter_item_id = 0;
    int32_t Condition_count = 0;
    int32_t Level = 0;

    /// The image key of the boss of a placement: the enemy of its first boss row. Empty,
    /// with one error line, when the placement has no boss row or the boss no enemy row.
    static std::string GetBossResourKeyToID(int32_t place_id);
};
