#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Cost of each awakening step per heroine grade. No key column: every row has DataID 0.
class Table_Advancement_cost : public Table_Base
{
public:
    static constexpr const char* FileName = "Advancement_cost";

    int32_t grade_id = 0;       // heroine grade (`Type_ValkyrieGrade`)
    int32_t advancement_id = 0; // awakening step
    // main material: item ids separated by '#', one per faction in `Type_Affiliation` order; a heroine takes
    // the element at her faction's value minus one
    std::string need_main_item_id;
    int32_t need_main_item_count = 0; // amount of the main material
    int32_t need_item1 = 0;           // amount of the first fixed material (item id 20)
    int32_t need_item2 = 0;           // amount of the second fixed material (item id 21)
    int32_t need_item3 = 0;           // amount of the third fixed material (item id 22)
    int32_t gold = 0;                 // gold cost

    explicit Table_Advancement_cost(TableRowReader& cells);
};
