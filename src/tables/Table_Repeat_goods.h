#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Subscription goods: rewards granted repeatedly over a period. Key: `id`.
class Table_Repeat_goods : public Table_Base
{
public:
    static constexpr const char* FileName = "Repeat_goods";

    int32_t id = 0;                  // goods id (key)
    int32_t period = 0;              // period
    std::string repeat_script;       // text key of the description
    std::string repeat_reward_icon;  // reward icon
    int32_t repeat_goods_type = 0;   // first reward: kind
    int32_t repeat_goods_id = 0;     // its id
    int32_t repeat_goods_count = 0;  // its amount
    int32_t repeat_goods_type1 = 0;  // second reward: kind
    int32_t repeat_goods_id1 = 0;    // its id
    int32_t repeat_goods_count1 = 0; // its amount
    int32_t repeat_goods_type2 = 0;  // third reward: kind
    int32_t repeat_goods_id2 = 0;    // its id
    int32_t repeat_goods_count2 = 0; // its amount
    std::string name;                // text key of the name
    std::string expain;              // text key of the explanation
    std::string image_file;          // image

    explicit Table_Repeat_goods(TableRowReader& cells);
};
