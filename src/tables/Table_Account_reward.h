#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Rewards granted at an account level; several rows may share a level. No key column: every row has DataID
/// 0.
class Table_Account_reward : public Table_Base
{
public:
    static constexpr const char* FileName = "Account_reward";

    int32_t account_level = 0; // account level
    int32_t reward_type = 0;   // reward kind
    int32_t reward_id = 0;     // reward id
    int32_t reward_count = 0;  // reward amount

    explicit Table_Account_reward(TableRowReader& cells);
};
