#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Tower floors. Key: `id`.
class Table_Stage_tower_list : public Table_Base
{
public:
    static constexpr const char* FileName = "Stage_tower_list";

    int32_t id = 0; // floor stage id (key)
    // tower the floor belongs to (`Table_Stage_tower` id); the floor's number is its position among that
    // tower's rows in file order
    int32_t st_floor = 0;
    int32_t st_stemina = 0;        // energy (stamina) cost
    int32_t st_lv = 0;             // monster level
    int32_t st_power = 0;          // power of the floor's monsters
    std::string st_background;     // battle background
    std::string st_background_img; // background image
    int32_t enemy_id = 0;          // enemy placement (`stage_id` of `Table_Stage_enemy_placement`)
    int32_t enemy_skill = 0;       // monster skill level
    std::string reward_resource;   // reward image
    int32_t reward_id = 0;         // reward group (`Table_Stage_reward` id)
    int32_t reward_account = 0;    // account experience reward
    int32_t reward_tavrin = 0;     // heroine experience reward
    int32_t reward_formation = 0;  // formation experience reward
    std::string stage_name;        // text key of the floor name

    explicit Table_Stage_tower_list(TableRowReader& cells);
};
