#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Contents of packages and chests; rows that share an `id` form one package. Key: `id`.
class Table_Package_reward : public Table_Base
{
public:
    static constexpr const char* FileName = "Package_reward";

    int32_t id = 0;               // package id (key; shared by its rows)
    int32_t reward_type = 0;      // reward kind
    int32_t reward_id = 0;        // reward id
    int32_t reward_count = 0;     // amount
    int32_t reward_percent = 0;   // chance in percent
    int32_t reward_max_count = 0; // maximum amount

    explicit Table_Package_reward(TableRowReader& cells);
};
