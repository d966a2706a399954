#pragma once

#include <cstdint>

/// Base of every static table row: the key that `Table_Manager::GetData` compares. A row
/// constructor sets it from the table's key column; tables without one leave it 0.
class Table_Base
{
public:
    int32_t DataID = 0;
};
