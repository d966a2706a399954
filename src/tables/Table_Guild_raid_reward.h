#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Personal rewards of a raid season by points reached: up to five rewards and a box icon. Key: `id`.
class Table_Guild_raid_reward : public Table_Base
{
public:
    static constexpr const char* FileName = "Guild_raid_reward";

    int32_t id = 0;            // row id (key)
    int32_t season_id = 0;     // season (`Table_Guild_raid_season_info` id)
    int32_t target_pt = 0;     // points needed
    int32_t reward1_type = 0;  // first reward: kind
    int32_t reward1_id = 0;    // first reward: id
    int32_t reward1_count = 0; // first reward: amount
    int32_t reward2_type = 0;  // second reward: kind
    int32_t reward2_id = 0;    // second reward: id
    int32_t reward2_count = 0; // second reward: amount
    int32_t reward3_type = 0;  // third reward: kind
    int32_t reward3_id = 0;    // third reward: id
    int32_t reward3_count = 0; // third reward: amount
    int32_t reward4_type = 0;  // fourth reward: kind
    int32_t reward4_id = 0;    // fourth reward: id
    int32_t reward4_count = 0; // fourth reward: amount
    int32_t reward5_type = 0;  // fifth reward: kind
    int32_t reward5_id = 0;    // fifth reward: id
    int32_t reward5_count = 0; // fifth reward: amount
    std::string box_icon;      // box icon

    explicit Table_Guild_raid_reward(TableRowReader& cells);
};
