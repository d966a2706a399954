#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Rebirth (limit break) bonuses per step, rebirth grade and heroine grade. No key column: every row has
/// DataID 0.
class Table_Breaking_limits : public Table_Base
{
public:
    static constexpr const char* FileName = "Breaking_limits";

    int32_t limit_step = 0;        // rebirth step
    int32_t rebirth_grade = 0;     // rebirth grade
    int32_t char_grade = 0;        // heroine grade (`Type_ValkyrieGrade`)
    int32_t attack_up = 0;         // attack increase
    int32_t defence_up = 0;        // physical defence increase
    int32_t magic_defence_up = 0;  // magic defence increase
    int32_t hp_up = 0;             // hit point increase
    int32_t critical_up = 0;       // critical increase
    int32_t attribution = 0;       // one further stat, a `Type_Attribution` value
    int32_t attribution_value = 0; // its increase

    explicit Table_Breaking_limits(TableRowReader& cells);
};
