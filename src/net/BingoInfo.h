#pragma once
// The bingo board.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_BingoInfo_Item(X) \
    X(int32_t, state, 0) \
    X(bool, has_reward, false)

#define GC_MEMBERS_BingoInfo(X) \
    X(int32_t, completed, 0) \
    X(std::vector<Item>, slots, {})
// clang-format on

/// The bingo board: bingos completed so far and the boxes in order.
struct BingoInfo
{
    /// One box: its state and whether its reward is waiting.
    struct Item
    {
        GC_RECORD(Item, GC_MEMBERS_BingoInfo_Item);
    };

    GC_RECORD(BingoInfo, GC_MEMBERS_BingoInfo);
};

} // namespace Network
