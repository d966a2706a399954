#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Equipment: the two pieces of each heroine named by her `item1_eqip` and `item2_eqip`. Key: `id`.
class Table_Equipment : public Table_Base
{
public:
    static constexpr const char* FileName = "Equipment";

    int32_t id = 0;                 // equipment id (key)
    std::string equip_name;         // text key of the name
    std::string equip_image_name;   // image
    int32_t equip_part = 0;         // equipment part
    int32_t attribution1 = 0;       // first stat, a `Type_Attribution` value
    int32_t attribution2 = 0;       // second stat
    int32_t attribution3 = 0;       // third stat
    int32_t attribution1_value = 0; // first stat value
    int32_t attribution2_value = 0; // second stat value
    int32_t attribution3_value = 0; // third stat value

    explicit Table_Equipment(TableRowReader& cells);
};
