#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Maps an id to a help page. Key: `id`.
class Table_Help_navigation : public Table_Base
{
public:
    static constexpr const char* FileName = "Help_navigation";

    int32_t id = 0;      // id (key)
    int32_t help_id = 0; // help page (`Table_Help` id)

    explicit Table_Help_navigation(TableRowReader& cells);
};
