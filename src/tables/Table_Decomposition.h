#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Heroine grinding and dismantling per heroine grade. No key column: every row has DataID 0.
class Table_Decomposition : public Table_Base
{
public:
    static constexpr const char* FileName = "Decomposition";

    int32_t character_grade = 0;   // heroine grade (`Type_ValkyrieGrade`)
    int32_t gold = 0;              // gold cost
    int32_t material_1 = 0;        // first material amount
    int32_t material_2 = 0;        // second material amount
    int32_t material_3 = 0;        // third material amount
    int32_t material_4 = 0;        // fourth material amount
    int32_t kit_per = 0;           // kit percent
    int32_t exchange_count = 0;    // exchange count
    int32_t exchange_result = 0;   // exchange result
    std::string dismantle_count;   // dismantle counts (text)
    std::string dismantle_percent; // dismantle percents (text)
    int32_t dismantle_point = 0;   // dismantle points

    explicit Table_Decomposition(TableRowReader& cells);
};
