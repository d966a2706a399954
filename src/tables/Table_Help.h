#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Help pages. Key: `id`.
class Table_Help : public Table_Base
{
public:
    static constexpr const char* FileName = "Help";

    int32_t id = 0;            // page id (key)
    int32_t help_order = 0;    // display order
    int32_t help_type = 0;     // help type
    int32_t help_form = 0;     // page form
    std::string help_title;    // text key of the title
    std::string help_resource; // image resource
    std::string help_explain;  // text key of the explanation

    explicit Table_Help(TableRowReader& cells);
};
