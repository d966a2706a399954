#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Rewards for completing a workshop page, per faction and page: three rewards. No key column: every row has
/// DataID 0.
class Table_House_rewrad : public Table_Base
{
public:
    static constexpr const char* FileName = "House_rewrad";

    int32_t affiliation = 0;   // faction (`Type_Affiliation`)
    int32_t page_number = 0;   // page
    int32_t reward_type1 = 0;  // first reward: kind
    int32_t reward_id1 = 0;    // first reward: id
    int32_t reward_count1 = 0; // first reward: amount
    int32_t reward_type2 = 0;  // second reward: kind
    int32_t reward_id2 = 0;    // second reward: id
    int32_t reward_count2 = 0; // second reward: amount
    int32_t reward_type3 = 0;  // third reward: kind
    int32_t reward_id3 = 0;    // third reward: id
    int32_t reward_count3 = 0; // third reward: amount

    explicit Table_House_rewrad(TableRowReader& cells);
};
