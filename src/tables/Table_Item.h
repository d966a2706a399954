#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Items. Key: `id`.
class Table_Item : public Table_Base
{
public:
    static constexpr const char* FileName = "Item";

    int32_t id = 0;              // item id (key)
    int32_t item_type = 0;       // item type
    std::string item_name;       // text key of the name
    std::string item_explain;    // text key of the explanation
    std::string item_image_name; // image
    int32_t affiliation = 0;     // faction (`Type_Affiliation`)
    int32_t value1 = 0;          // first value
    int32_t value2 = 0;          // second value
    std::string navigation_use;  // navigation text for using it
    std::string navigation_get;  // navigation text for getting it
    int32_t array = 0;           // sort order in the bag
    int32_t main_reward = 0;     // main reward flag
    int32_t sell_coin = 0;       // sale price

    explicit Table_Item(TableRowReader& cells);
};
