#pragma once
// Small records of granted things: rewards, item stacks and subscriptions.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_RewardInfo(X) \
    X(int32_t, type, 0) \
    X(int32_t, id, 0) \
    X(int32_t, amount, 0)

#define GC_MEMBERS_ItemInfo(X) \
    X(int32_t, item_id, 0) \
    X(int32_t, quantity, 0)

#define GC_MEMBERS_SubscriptionInfo(X) \
    X(int32_t, subscription_id, 0) \
    X(std::string, purhcase_date, "") \
    X(std::string, reward_date, "") \
    X(bool, has_reward, false) \
    X(int32_t, expires, 0)
// clang-format on

/// One granted thing: a reward kind code (an ID_Currency value), the thing's id and how many.
struct RewardInfo
{
    GC_RECORD(RewardInfo, GC_MEMBERS_RewardInfo);
};

/// An item stack: the count held, or the count offered in a request.
struct ItemInfo
{
    GC_RECORD(ItemInfo, GC_MEMBERS_ItemInfo);
    GC_RECORD_COUNTS("quantity");
};

/// One subscription of the player; `expires` is the seconds left (0 or less: ended).
struct SubscriptionInfo
{
    GC_RECORD(SubscriptionInfo, GC_MEMBERS_SubscriptionInfo);
};

} // namespace Network
