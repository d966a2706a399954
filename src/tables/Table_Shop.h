#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Goods of the shops: price, placement, limits, contents (up to eight goods) and sale period. Columns 1 to 5
/// are the texts sent with the purchase analytics event; `amount` and `currency` are also read by the screens
/// that sell store products. Key: `id`.
class Table_Shop : public Table_Base
{
public:
    static constexpr const char* FileName = "Shop";

    int32_t id = 0;         // goods id (key)
    std::string cartType;   // purchase event: cart type
    std::string itemType;   // purchase event: item type
    std::string itemId;     // purchase event: item id
    std::string amount;     // purchase event: amount
    std::string currency;   // purchase event: currency
    int32_t money_type = 0; // currency of the price
    int32_t price = 0;      // price
    int32_t recommend = 0;  // recommended flag
    int32_t place_type = 0; // shop window, a `Type_ShopPlace` value
    int32_t order_num = 0;  // display order
    // period of the purchase limit: 0 whole account, 1 day, 2 week, 3 month (the values of
    // `Type_PurchaseAble`)
    int32_t sell_type = 0;
    int32_t sell_count = 0;        // purchase limit in that period; 0 no limit
    int32_t double_event = 0;      // double bonus event flag
    std::string product_id;        // store product id
    std::string name;              // text key of the name
    std::string expain;            // text key of the explanation
    std::string image_file;        // image
    int32_t goods1_type = 0;       // first good: kind
    int32_t goods1_id = 0;         // its id
    int32_t goods1_count = 0;      // its amount
    int32_t goods2_type = 0;       // second good: kind
    int32_t goods2_id = 0;         // its id
    int32_t goods2_count = 0;      // its amount
    int32_t goods3_type = 0;       // third good: kind
    int32_t goods3_id = 0;         // its id
    int32_t goods3_count = 0;      // its amount
    int32_t goods4_type = 0;       // fourth good: kind
    int32_t goods4_id = 0;         // its id
    int32_t goods4_count = 0;      // its amount
    int32_t goods5_type = 0;       // fifth good: kind
    int32_t goods5_id = 0;         // its id
    int32_t goods5_count = 0;      // its amount
    int32_t goods6_type = 0;       // sixth good: kind
    int32_t goods6_id = 0;         // its id
    int32_t goods6_count = 0;      // its amount
    int32_t goods7_type = 0;       // seventh good: kind
    int32_t goods7_id = 0;         // its id
    int32_t goods7_count = 0;      // its amount
    int32_t goods8_type = 0;       // eighth good: kind
    int32_t goods8_id = 0;         // its id
    int32_t goods8_count = 0;      // its amount
    int32_t instant_get = 0;       // instant grant flag
    int32_t need_tavrin_id = 0;    // heroine required to buy (`Table_Character` id)
    std::string impossible_string; // text key shown when it cannot be bought
    std::string open_tim;          // start of sale (date text)
    std::string close_time;        // end of sale (date text)
    int32_t display_bool = 0;      // display flag

    explicit Table_Shop(TableRowReader& cells);
};
