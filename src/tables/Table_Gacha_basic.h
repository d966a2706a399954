#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Summon banners. Key: `id`.
class Table_Gacha_basic : public Table_Base
{
public:
    static constexpr const char* FileName = "Gacha_basic";

    int32_t id = 0;                    // banner id (key)
    std::string gacha_name;            // text key of the name
    int32_t open_option = 0;           // opening option
    int32_t free_value = 0;            // free summon value
    int32_t gacha_limit_num = 0;       // summon limit
    int32_t gacha_type = 0;            // banner type, a `Type_Gacha` value
    int32_t limit_account_lv = 0;      // account level limit
    int32_t condition_account_lv = 0;  // account level required
    std::string open_tim;              // opening time (date text)
    std::string close_time;            // closing time (date text)
    int32_t order_num = 0;             // display order
    std::string gacha_image;           // image
    int32_t ticket_id = 0;             // ticket of a single summon
    int32_t cost_type = 0;             // currency of the price
    int32_t cost_value = 0;            // price of a single summon
    int32_t chain_cost_value = 0;      // price of a chain summon
    int32_t chain_ticket_id = 0;       // ticket of a chain summon
    std::string gacha_date_string_key; // text key of the date note

    explicit Table_Gacha_basic(TableRowReader& cells);
};
