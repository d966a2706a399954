#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Welcome-back rewards. No key column: every row has DataID 0.
class Table_Rest_reward : public Table_Base
{
public:
    static constexpr const char* FileName = "Rest_reward";

    int32_t index = 0;            // row number
    int32_t stamina_count = 0;    // energy (stamina) reward
    int32_t gold_count = 0;       // gold reward
    int32_t pvpticket_count = 0;  // arena ticket reward
    int32_t ether_chip_count = 0; // ether chip reward

    explicit Table_Rest_reward(TableRowReader& cells);
};
