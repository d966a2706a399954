#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Reward groups: the rows that share an `id` form one group (named by `reward_table_id` and
/// `first_reward_table_id` of `Table_Stage` and by other reward ids); readers take all rows of a group from
/// the list. Key: `id`.
class Table_Stage_reward : public Table_Base
{
public:
    static constexpr const char* FileName = "Stage_reward";

    int32_t id = 0;               // group id (key; shared by the rows of a group)
    std::string name_description; // descriptive name
    int32_t reward_type = 0;      // kind of reward
    int32_t reward_id = 0;        // id of the reward
    int32_t reward_count = 0;     // amount
    int32_t reward_percent = 0;   // chance in percent
    int32_t reward_max_count = 0; // maximum amount
    int32_t reward_grade = 0;     // grade of the reward

    explicit Table_Stage_reward(TableRowReader& cells);
};
