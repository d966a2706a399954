#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Reward tiers of the account ranking by ranking percent. No key column: every row has DataID 0.
class Table_Account_rank_reward : public Table_Base
{
public:
    static constexpr const char* FileName = "Account_rank_reward";

    int32_t index = 0;            // tier number
    std::string name_description; // descriptive name
    int32_t min_per = 0;          // ranking percent bound
    int32_t gold = 0;             // gold reward
    int32_t reward_id = 0;        // reward item id
    std::string reward_name;      // text key of the reward name

    explicit Table_Account_rank_reward(TableRowReader& cells);
};
