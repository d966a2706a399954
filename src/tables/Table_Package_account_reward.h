#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Package rewards granted at an account level; same columns as `Table_Account_reward`. No key column: every
/// row has DataID 0.
class Table_Package_account_reward : public Table_Base
{
public:
    static constexpr const char* FileName = "Package_account_reward";

    int32_t account_level = 0; // account level
    int32_t reward_type = 0;   // reward kind
    int32_t reward_id = 0;     // reward id
    int32_t reward_count = 0;  // reward amount

    explicit Table_Package_account_reward(TableRowReader& cells);
};
