#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Arena seasons: the season buff skills and the season's start and end. No key column: every row has DataID
/// 0.
class Table_Pvp_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Pvp_info";

    int32_t rb_id = 0;        // season id
    int32_t rbskill_1 = 0;    // first season buff skill (`Table_Skill_info_pvp` id)
    int32_t rbskill_2 = 0;    // second season buff skill
    int32_t rbskill_3 = 0;    // third season buff skill
    int32_t rbskill_4 = 0;    // fourth season buff skill
    int32_t rbskill_5 = 0;    // fifth season buff skill
    std::string rb_startdate; // season start (date text)
    std::string rb_enddate;   // season end (date text)

    explicit Table_Pvp_info(TableRowReader& cells);
};
