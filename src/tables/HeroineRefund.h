#pragma once
// What the reset of a heroine gives back, shared by the workshop's refund preview and the
// stand-in server, which must agree to the item.

#include <cstdint>
#include <vector>

namespace heroine_refund
{

/// The ids of the items a reset refunds besides the table-named materials.
inline constexpr int32_t ExpPotionItem = 1002;
inline constexpr int32_t EnhanceStoneItem = 101;
inline constexpr int32_t EnchantStoneItem = 201;
inline constexpr int32_t SkillTokenItem = 51;
inline constexpr int32_t AwakenItems[] = {20, 21, 22};

/// The growth of one heroine that a reset undoes.
struct Growth
{
    struct Equipment
    {
        int32_t level = 0;
        int32_t enchant1 = 0;
        int32_t enchant2 = 0;
    };
    int32_t level = 0;
    int32_t exp = 0;
    int32_t grade = 0;       // current grade, with transcendence
    int32_t affiliation = 0; // 1 to 6
    int32_t awaken = 0;      // awakening steps taken
    Equipment equipment[2];
    int32_t active1SkillLevel = 1;
    int32_t active2SkillLevel = 1;
    int32_t awakenSkillLevel = 1;
};

struct Entry
{
    int32_t itemID = 0;
    int32_t count = 0;
};

struct Refund
{
    /// Potions first (always, even at 0), then the awakening materials, the fixed awakening
    /// items, the enhancement and enchantment stones, the skill materials and the skill token.
    std::vector<Entry> items;
    int32_t gold = 0;
};

/// The refunded share of `value`: 0 for 0, else the smallest integer not below
/// percent / 100 x value, formed exactly. Above 9,999,999 `value` counts as its
/// single-precision value rounded to seven significant digits; the result is held to the
/// 32-bit range.
int32_t CalRate(int32_t percent, int64_t value);

/// The refund of `growth` at `percent`, from the loaded tables. A step whose table row is
/// missing adds nothing and the computation writes one warning line.
Refund Compute(const Growth& growth, int32_t percent);

} // namespace heroine_refund
