#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Weights of the combat power score. A heroine's power is the sum, over the rows, of the weight in percent
/// times the counted value, each term rounded up; the team power adds the row for the formation levels. No
/// key column: every row has DataID 0.
class Table_Attack_power : public Table_Base
{
public:
    static constexpr const char* FileName = "Attack_power";

    // what is counted: a `Type_Attribution` stat, or `Type_Attribution.SkillLevel` (100, the sum of the
    // heroine's first three skill levels), or `Type_Attribution.FormationLevel` (101, the summed formation
    // levels)
    int32_t attribution_type = 0;
    int32_t attribution_value = 0; // weight in percent

    explicit Table_Attack_power(TableRowReader& cells);
};
