#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Base stats and their growth per level. Several rows share one `id` (one per grade); readers pick the row
/// whose `id` equals the heroine's `stat_id` and whose `grade` equals her current grade, and log "Not found
/// StatTable - stat_id:" when none matches. Key: `id`.
class Table_Character_stat : public Table_Base
{
public:
    static constexpr const char* FileName = "Character_stat";

    int32_t id = 0;               // stat set id (key; shared by the rows of one set)
    int32_t grade = 0;            // grade this row applies to (`Type_ValkyrieGrade`)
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
    int32_t attack_up = 0;        // attack gained per level
    int32_t defence_up = 0;       // physical defence gained per level
    int32_t magic_defence_up = 0; // magic defence gained per level
    int32_t hp_up = 0;            // hit points gained per level

    explicit Table_Character_stat(TableRowReader& cells);
};
