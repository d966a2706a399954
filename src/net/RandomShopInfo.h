#pragma once
// The random shop and its entries.

#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_RandomShopInfo_Items(X) \
    X(int32_t, data_id, 0) \
    X(int32_t, stock, 0) \
    X(int32_t, gold, 0) \
    X(std::shared_ptr<RewardInfo>, reward, New<RewardInfo>()) \
    X(int32_t, purchase, 0)

#define GC_MEMBERS_RandomShopInfo(X) \
    X(int32_t, duration, 0) \
    X(std::vector<Items>, items, {})
// clang-format on

/// The random shop: seconds until its entries change, and the entries.
struct RandomShopInfo
{
    /// One entry; buyable while `purchase` is below `stock`.
    struct Items
    {
        GC_RECORD(Items, GC_MEMBERS_RandomShopInfo_Items);
        GC_RECORD_COUNTS("gold");
    };

    GC_RECORD(RandomShopInfo, GC_MEMBERS_RandomShopInfo);
};

} // namespace Network
