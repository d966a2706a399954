/*
 * Checks how reward entries merge and what a fresh request holds. Each table row replays a
 * sequence of adds on a new request, flattens the resulting list and compares it with the expected
 * entries, including their order.
 */
#include "core/Msg_Popup_Reward.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

struct Add
{
    int32_t type, id, amount;
    bool isSeparation;
};
// The defaulted comparison lets EXPECT_EQ compare whole vectors, which the request's own Item
// type, having no equality operator, would not allow.
struct Shown
{
    int32_t currency, itemId, count;
    bool operator==(const Shown&) const = default;
};

// Starts from an empty request on each call, so rows cannot affect one another.
std::vector<Shown> Shows(const std::vector<Add>& adds)
{
    Msg_Popup_Reward reward;
    for (const Add& a : adds)
        reward.AddRewardInfo(a.type, a.id, a.amount, a.isSeparation);
    std::vector<Shown> out;
    for (const auto& item : reward.Rewards)
        out.push_back({item.Currency, item.ItemID, item.Count});
    return out;
}

TEST(Msg_Popup_RewardTest, AddRewardInfoMergesUnlessSeparated)
{
    struct Case
    {
        const char* name;
        std::vector<Add> adds;
        std::vector<Shown> expected;
    };
    // In the kind-and-id row the last add matches only the first entry, giving 1 + 5 = 6 in place.
    // In the last row a separately added entry is still a merge target: 10 + 5 = 15, while 20
    // stays.
    const std::vector<Case> cases = {
        {"equal rewards merge", {{1, 0, 100, false}, {1, 0, 50, false}}, {{1, 0, 150}}},
        {"separated rewards stay apart", {{1, 0, 100, false}, {1, 0, 50, true}}, {{1, 0, 100}, {1, 0, 50}}},
        {"an amount of 0 adds nothing", {{1, 0, 0, false}, {2, 5, 0, true}}, {}},
        {"a negative amount is added like any other", {{1, 0, 100, false}, {1, 0, -30, false}}, {{1, 0, 70}}},
        {"kind and id both decide, order is kept",
         {{3, 7, 1, false}, {1, 7, 2, false}, {3, 8, 4, false}, {3, 7, 5, false}},
         {{3, 7, 6}, {1, 7, 2}, {3, 8, 4}}},
        {"merged counts saturate at the int range",
         {{1, 0, 2147483000, false}, {1, 0, 2147483000, false}, {2, 0, -2147483000, false}, {2, 0, -2147483000, false}},
         {{1, 0, 2147483647}, {2, 0, -2147483648}}},
        {"a merge goes onto the first equal item",
         {{1, 0, 10, true}, {1, 0, 20, true}, {1, 0, 5, false}}, {{1, 0, 15}, {1, 0, 20}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shows(c.adds), c.expected);
    }
}

TEST(Msg_Popup_RewardTest, CountsBelowOneShowUntilASenderTurnsThemOff)
{
    Msg_Popup_Reward reward;
    EXPECT_TRUE(reward.countBelowOneVisible);
    EXPECT_TRUE(reward.Title.empty());
    EXPECT_TRUE(reward.Rewards.empty());
}

} // namespace
