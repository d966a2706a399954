#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Skills of heroines and monsters. Several string columns hold one value per card rank, separated by '#':
/// the value for card rank r (from 1) is element r - 1; a reader that finds fewer elements than the rank logs
/// an error and uses its default. Key: `id`.
class Table_Skill_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Skill_info";

    int32_t id = 0;                // skill id (key)
    std::string skill_type;        // per card rank, a `Type_SkillAttribution` value ('#'-separated)
    std::string condition_type;    // per card rank, a `Type_SkillCondition` value ('#'-separated)
    std::string ai_condition_type; // per card rank, a `Type_AIMacro_SkillCondition` value ('#'-separated)
    std::string each_select;       // per card rank, 1 when the skill needs a chosen target ('#'-separated)
    std::string end_coerce_use;    // per card rank, 1 when the skill uses the remaining cards ('#'-separated)
    std::string skill_name;        // text key of the name
    // text key of the explanation; for active skills the card rank is appended to the key
    std::string skill_explication;
    // text key of the level-up values; its text holds lines of '#'-separated values
    std::string skill_lv_up_value;
    std::string skill_condition_expl; // text key of the condition explanation
    // name of the skill's graph asset; its folder is the part before the first '_'
    std::string skill_prefab_name;
    std::string skill_card_image; // card image
    std::string skill_icon_image; // icon image
    int32_t generate_value = 0;   // rate of the skill's card in the battle card hand

    explicit Table_Skill_info(TableRowReader& cells);
};
