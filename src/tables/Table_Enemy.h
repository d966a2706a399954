#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Monsters: stats, growth, images and skills. Key: `id`.
class Table_Enemy : public Table_Base
{
public:
    static constexpr const char* FileName = "Enemy";

    int32_t id = 0;           // monster id (key)
    std::string name;         // text key of the name
    int32_t monster_type = 0; // monster type, a `Type_Monster` value
    int32_t grade = 0;        // grade
    int32_t size = 0;         // scale of its figure, in ten-thousandths (10000 is 1.0)
    int32_t cd_fx_size = 0;   // scale of its condition effects, in ten-thousandths
    // touch and collision area: two decimal numbers separated by '#' (width and height rates)
    std::string sd_touch_area_size;
    int32_t stage_enemy_size = 0; // size of its figure in the stage list
    int32_t attack = 0;           // attack
    int32_t defence = 0;          // physical defence
    int32_t magic_defence = 0;    // magic defence
    int32_t hp = 0;               // hit points
    int32_t critical = 0;         // critical rate
    int32_t critical_value = 0;   // critical damage value
    int32_t critical_defence = 0; // critical defence
    int32_t dodge = 0;            // dodge
    int32_t hit = 0;              // hit
    int32_t balance = 0;          // balance
    int32_t attack_up = 0;        // attack per level
    int32_t defence_up = 0;       // physical defence per level
    int32_t magic_defence_up = 0; // magic defence per level
    int32_t hp_up = 0;            // hit points per level
    std::string image_key;        // resource key of its images
    std::string image_id;         // image id
    std::string else_sd_key;      // first extra key of its animated figure
    std::string else_sd_key_2;    // second extra key of its animated figure
    int32_t skill_id = 0;         // first skill (`Table_Skill_info` id)
    int32_t skill2_id = 0;        // second skill
    int32_t special_skill_id = 0; // special skill

    explicit Table_Enemy(TableRowReader& cells);
};
