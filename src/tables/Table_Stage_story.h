#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Story battles with fixed heroines: the stage set-up and the four heroines placed for the player. Key:
/// `id`.
class Table_Stage_story : public Table_Base
{
public:
    static constexpr const char* FileName = "Stage_story";

    int32_t id = 0;                         // story battle id (key)
    int32_t stage_set_turn_frist = 0;       // first-turn setting
    std::string stage_set_map;              // battle map
    int32_t stage_enemy_placement_id = 0;   // enemy placement (`stage_id` of `Table_Stage_enemy_placement`)
    int32_t stage_set_lv = 0;               // monster level
    int32_t stage_set_skill_lv = 0;         // monster skill level
    int32_t tavren_set_lv = 0;              // level of the heroines
    int32_t tavren_set_skill_lv = 0;        // skill level of the heroines
    int32_t tavren_set_rebirth_grade = 0;   // rebirth grade of the heroines
    int32_t tavren_set_equipment_grade = 0; // equipment grade of the heroines
    int32_t tavren_set_1_id = 0;            // first heroine (`Table_Character` id)
    std::string tavren_set_1_slot;          // her slot
    int32_t tavren_set_1_passive_add = 0;   // her extra passive skill
    int32_t tavren_set_2_id = 0;            // second heroine
    std::string tavren_set_2_slot;          // her slot
    int32_t tavren_set_2_passive_add = 0;   // her extra passive skill
    int32_t tavren_set_3_id = 0;            // third heroine
    std::string tavren_set_3_slot;          // her slot
    int32_t tavren_set_3_passive_add = 0;   // her extra passive skill
    int32_t tavren_set_4_id = 0;            // fourth heroine
    std::string tavren_set_4_slot;          // her slot
    int32_t tavren_set_4_passive_add = 0;   // her extra passive skill

    explicit Table_Stage_story(TableRowReader& cells);
};
