#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Stages of all battle modes. Key: `id`.
class Table_Stage : public Table_Base
{
public:
    static constexpr const char* FileName = "Stage";

    int32_t id = 0; // stage id (key)
    // world the stage belongs to (`Table_World` id); a world's stages are its rows in file order
    int32_t world_id = 0;
    std::string stage_name;       // text key of the name
    int32_t stage_percent = 0;    // percent value
    int32_t stage_level = 0;      // monster level of the stage
    int32_t skill_level = 0;      // monster skill level
    int32_t stage_type = 0;       // mode of the stage, a `Type_Stage` value
    int32_t stage_degree = 0;     // difficulty degree
    int32_t need_energy = 0;      // energy (stamina) cost
    int32_t stage_atkpower = 0;   // power of the stage's monsters
    int32_t stage_enemy_data = 0; // enemy placement: the `stage_id` of its `Table_Stage_enemy_placement` rows
    int32_t stage_play_type = 0;  // play type
    int32_t gold = 0;             // gold reward
    int32_t basic_reward_user_exp = 0;      // account experience reward
    int32_t basic_reward_character_exp = 0; // heroine experience reward
    int32_t basic_reward_formation_exp = 0; // formation experience reward
    int32_t reward_table_id = 0;            // reward group: the `id` shared by its `Table_Stage_reward` rows
    int32_t first_reward_table_id = 0;      // first-clear reward group (`Table_Stage_reward` id)
    std::string mapfile_name;               // battle map
    std::string info_background;            // background of the stage information
    std::string info_reward_box;            // reward box shown for the stage
    int32_t reward_character_id = 0;        // heroine granted by the stage
    int32_t need_character_id = 0;          // heroine required to enter
    int32_t clear_ticket_enemy_id = 0;      // enemy shown on the clear-ticket (sweep) screen

    explicit Table_Stage(TableRowReader& cells);
};
