#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Pick groups of the custom banners: three heroines per group. Key: `id`.
class Table_Gacha_custom_group : public Table_Base
{
public:
    static constexpr const char* FileName = "Gacha_custom_group";

    int32_t id = 0;                // row id (key)
    int32_t group = 0;             // group
    int32_t tavrin1_id = 0;        // first heroine (`Table_Character` id)
    std::string name1_description; // descriptive name of the first heroine
    int32_t tavrin2_id = 0;        // second heroine
    std::string name2_description; // descriptive name of the second heroine
    int32_t tavrin3_id = 0;        // third heroine
    std::string name3_description; // descriptive name of the third heroine
    int32_t group_order = 0;       // order within the group

    explicit Table_Gacha_custom_group(TableRowReader& cells);
};
