#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Production time per heroine for the recruit slots. No key column: every row has DataID 0.
class Table_Production_piece : public Table_Base
{
public:
    static constexpr const char* FileName = "Production_piece";

    int32_t valkyri_id = 0; // heroine id
    int32_t time = 0;       // production time

    explicit Table_Production_piece(TableRowReader& cells);
};
