#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Equipment enchant options. Key: `id`.
class Table_Enchant : public Table_Base
{
public:
    static constexpr const char* FileName = "Enchant";

    int32_t id = 0;                 // enchant id (key)
    std::string enchant_name;       // text key of the name
    int32_t enchant_type = 0;       // enchant type
    int32_t enchant_parts = 0;      // equipment part it applies to
    int32_t attribution1 = 0;       // first stat, a `Type_Attribution` value
    int32_t attribution1_value = 0; // first stat value
    int32_t attribution2 = 0;       // second stat
    int32_t attribution2_value = 0; // second stat value
    int32_t attribution3 = 0;       // third stat
    int32_t attribution3_value = 0; // third stat value
    int32_t attribution4 = 0;       // fourth stat
    int32_t attribution4_value = 0; // fourth stat value
    int32_t enchant_price = 0;      // price
    int32_t success_max_cost = 0;   // success maximum cost
    int32_t base_rate_cost = 0;     // base rate cost
    std::string enchant_image_name; // image
    std::string navigation_use;     // navigation text for using it
    std::string navigation_get;     // navigation text for getting it
    std::string enchant_info_name;  // text key of the information name
    std::string enchant_explain;    // text key of the explanation
    std::string open_condition_txt; // text key of the opening condition

    explicit Table_Enchant(TableRowReader& cells);
};
