#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Guild donation options. No key column: every row has DataID 0.
class Table_Guild_donation : public Table_Base
{
public:
    static constexpr const char* FileName = "Guild_donation";

    int32_t donation_id = 0;         // option id
    int32_t donation_item = 0;       // kind of the donated good
    int32_t donation_item_id = 0;    // its id
    int32_t donation_item_count = 0; // its amount
    int32_t reward_guildexp = 0;     // guild experience gained
    int32_t reward_guildcoin = 0;    // guild coins gained

    explicit Table_Guild_donation(TableRowReader& cells);
};
