#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Status conditions. The battle reads the whole table into a map from `Type_Condition` (the value named by
/// `condition_enum_name`) to the row; a later row naming a condition already in the map is reported and
/// ignored. No key column: every row has DataID 0.
class Table_Condition_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Condition_info";

    std::string condition_enum_name; // the condition's `Type_Condition` name
    std::string skill_text_expl;     // text key of the explanation shown in the condition's information
    int32_t condition_type = 0;      // kind of the condition, a `Type_ConditionKind` value (buff or debuff)
    int32_t immun_condition = 0;     // immunity: 3 immune to all, 2 partly immune, other values none
    // skill types that the condition blocks: int values separated by '#'
    std::string block_condition_skill_type;
    std::string skill_text_stirng;     // text key of the condition's name, also shown when it starts
    std::string timming_text_string;   // text key of the timing text
    int32_t scale_change_lock = 0;     // 1 locks the unit's scale while the condition lasts
    std::string resource_start_name;   // effect played when it starts
    std::string resource_play_name;    // effect played while it lasts
    std::string resource_play_name_2;  // second effect played while it lasts
    std::string resource_end_name;     // effect played when it ends
    std::string resource_end_timming;  // timing of the end effect (text)
    std::string ui_icon_resource_name; // icon of the condition

    explicit Table_Condition_info(TableRowReader& cells);
};
