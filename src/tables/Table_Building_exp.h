#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Levels of the exploration buildings. Key: `level`.
class Table_Building_exp : public Table_Base
{
public:
    static constexpr const char* FileName = "Building_exp";

    int32_t level = 0;                  // building level (key)
    int32_t building_exp_maximum = 0;   // experience needed to complete this level
    int32_t building_mine_reward = 0;   // mine reward
    int32_t building_key_reward = 0;    // key reward
    int32_t building_energy_reward = 0; // energy reward
    int32_t building_core_reward = 0;   // core reward
    int32_t building_core_count = 0;    // core count

    explicit Table_Building_exp(TableRowReader& cells);
};
