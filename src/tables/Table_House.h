#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Workshop (rune research) cells, per faction and page. Key: `id`.
class Table_House : public Table_Base
{
public:
    static constexpr const char* FileName = "House";

    int32_t id = 0;                // cell id (key)
    int32_t affiliation = 0;       // faction (`Type_Affiliation`)
    int32_t page_number = 0;       // page
    std::string icon_file;         // icon file
    int32_t attribution = 0;       // stat raised, a `Type_Attribution` value
    int32_t attribution_value = 0; // amount per research level
    int32_t percent = 0;           // percent
    std::string position;          // place on the page: two 1-based coordinates (x, then y) separated by '_'
    int32_t house_type = 0;        // research type, the key of `Table_House_type_cost`

    explicit Table_House(TableRowReader& cells);
};
