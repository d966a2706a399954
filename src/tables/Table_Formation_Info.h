#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Team formations: cost, effect, aggro per slot and the places of the four slots. Key: `id`.
class Table_Formation_Info : public Table_Base
{
public:
    static constexpr const char* FileName = "Formation_Info";

    int32_t id = 0;          // formation id (key)
    int32_t type = 0;        // formation type
    std::string name;        // text key of the name
    std::string information; // text key of the description
    int32_t open_level = 0;  // account level that opens it
    int32_t money_type = 0;  // currency of its price
    int32_t money_cost = 0;  // price
    // 1 the effect raises the own team, 2 the effect lowers the opposing team, other values no effect
    int32_t apply_type = 0;
    int32_t effect = 0;            // stat of the effect, a `Type_Attribution` value
    int32_t defalut_value = 0;     // effect value at level 1
    int32_t level_up_value = 0;    // effect value added per level above 1
    int32_t slot1_aggro_value = 0; // aggro value of slot 1
    int32_t slot2_aggro_value = 0; // aggro value of slot 2
    int32_t slot3_aggro_value = 0; // aggro value of slot 3
    int32_t slot4_aggro_value = 0; // aggro value of slot 4
    std::string image_file;        // icon
    // places of the slots: one element per slot separated by '#', each two 1-based grid coordinates (x, then
    // z) separated by '.'
    std::string character_formation_info;

    explicit Table_Formation_Info(TableRowReader& cells);
};
