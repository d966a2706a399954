#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Arena rank tiers: points needed, reset points and up to six season rewards. No key column: every row has
/// DataID 0.
class Table_Pvp_reward : public Table_Base
{
public:
    static constexpr const char* FileName = "Pvp_reward";

    int32_t index = 0;            // tier number
    std::string name_description; // descriptive name
    std::string rank_resource;    // tier image
    std::string rank_name;        // text key of the tier name
    std::string rank_expl;        // text key of the explanation
    int32_t need_pp = 0;          // points needed
    int32_t reset_pp = 0;         // points after the season reset
    int32_t reward_type_1 = 0;    // first reward: kind
    int32_t reward_id_1 = 0;      // first reward: id
    int32_t reward_count_1 = 0;   // first reward: amount
    int32_t reward_type_2 = 0;    // second reward: kind
    int32_t reward_id_2 = 0;      // second reward: id
    int32_t reward_count_2 = 0;   // second reward: amount
    int32_t reward_type_3 = 0;    // third reward: kind
    int32_t reward_id_3 = 0;      // third reward: id
    int32_t reward_count_3 = 0;   // third reward: amount
    int32_t reward_type_4 = 0;    // fourth reward: kind
    int32_t reward_id_4 = 0;      // fourth reward: id
    int32_t reward_count_4 = 0;   // fourth reward: amount
    int32_t reward_type_5 = 0;    // fifth reward: kind
    int32_t reward_id_5 = 0;      // fifth reward: id
    int32_t reward_count_5 = 0;   // fifth reward: amount
    int32_t reward_type_6 = 0;    // sixth reward: kind
    int32_t reward_id_6 = 0;      // sixth reward: id
    int32_t reward_count_6 = 0;   // sixth reward: amount

    explicit Table_Pvp_reward(TableRowReader& cells);
};
