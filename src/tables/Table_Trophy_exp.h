#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Trophy levels. Key: `level`.
class Table_Trophy_exp : public Table_Base
{
public:
    static constexpr const char* FileName = "Trophy_exp";

    int32_t level = 0;              // trophy level (key)
    int32_t trophy_exp_maximum = 0; // trophy points needed to complete this level
    std::string trophy_image;       // image
    std::string trophy_name;        // text key of the name

    explicit Table_Trophy_exp(TableRowReader& cells);
};
