#pragma once
// The item whose information popup opens.

#include <cstdint>

/// The item whose information popup opens (Call_ItemInfo_Info). Travels as a
/// std::shared_ptr<Msg_ItemInfo>.
struct Msg_ItemInfo
{
    int32_t CurrentcyID = 0;
    int32_t ItemID = 0;
};
