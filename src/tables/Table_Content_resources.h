#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Display data of currencies and other goods; readers find the row by `file_type` and `key`. No key column:
/// every row has DataID 0.
class Table_Content_resources : public Table_Base
{
public:
    static constexpr const char* FileName = "Content_resources";

    int32_t key = 0;              // id of the goods within its kind
    std::string name_description; // descriptive name
    int32_t file_type = 0;        // kind of goods, a `Type_ContentResources` value
    std::string name;             // text key of the name
    std::string icon_file_name;   // icon file
    std::string item_explain;     // text key of the explanation
    std::string navigation_use;   // navigation text for using it
    std::string navigation_get;   // navigation text for getting it

    explicit Table_Content_resources(TableRowReader& cells);
};
