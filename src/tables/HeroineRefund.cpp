/*
 * Adds up what a heroine's growth has cost and converts the sums into refunded items and gold.
 * Compute goes through experience, awakening, equipment and skills in turn, and the order of these
 * blocks is the order of refund.items. The blocks share one 64-bit gold sum, which takes its
 * percent once at the end. CalRate rounds up at each call, so whether amounts are summed before or
 * after it changes the refund.
 */
#include "tables/HeroineRefund.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/Log.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Awakening_skill.h"
#include "tables/Table_Basic_skill.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tavrin_lv_exp.h"

namespace heroine_refund
{

namespace
{

// A quantity as the single-precision value rounded to seven significant digits: exact below
// ten million, a whole multiple of a power of ten above.
int64_t SevenDigits(int64_t value)
{
    // Through float and seven digits, 16,777,217 first becomes 16,777,216, then the text
    // 1.677722e+07, and comes back as 16,777,220.
    if (value < 10'000'000 && value > -10'000'000)
        return value;
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(static_cast<float>(value)));
    return std::llround(std::strtod(text, nullptr));
}

// Collects the first missing row of a computation, so that it is reported once.
class Missing
{
public:
    void Note(const std::string& what)
    {
        // Later notes are dropped, so the warning names just the first gap even when several steps
        // had no row.
        if (_first.empty())
            _first = what;
    }
    ~Missing()
    {
        // Runs when Compute's local object goes out of scope, after the last block had its chance
        // to note a gap.
        if (!_first.empty())
            engine::Log::Warning("heroine refund: no row for " + _first + "; the step adds nothing");
    }

private:
    std::string _first;
};

// Row `index` of a list of rows; null past its end.
template <class C> auto Row(const C& rows, int32_t index)
{
    using R = std::decay_t<decltype(rows[0])>;
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // R() is an empty shared_ptr, and a found row is returned as a copy that keeps it alive.
    return index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[static_cast<size_t>(index)] : R();
}

// The id at place `index` of a "#"-separated list; 0 when the list is shorter.
int32_t IdAt(const std::string& ids, int32_t index)
{
    size_t start = 0;
    // For index 2 of "11#12#13" start moves from 0 to 3 to 6, where "13" begins.
    for (int32_t i = 0; i < index; ++i)
    {
        start = ids.find('#', start);
        if (start == std::string::npos)
            return 0;
        ++start;
    }
    // Reached with a list that ends in '#', such as "11#" at index 1.
    if (start >= ids.size())
        return 0;
    // atoi stops at the next '#', so the entry needs no cutting out; text that is no number gives
    // 0, the same as a missing entry.
    return std::atoi(ids.c_str() + start);
}

void Add(std::vector<Entry>& entries, size_t firstOfGroup, int32_t itemID, int32_t count)
{
    // The search begins at the group's first entry, so an equal item id refunded by an earlier
    // block keeps its own entry and count.
    for (size_t i = firstOfGroup; i < entries.size(); ++i)
        if (entries[i].itemID == itemID)
        {
            entries[i].count += count;
            return;
        }
    entries.push_back({itemID, count});
}

// Points that buy whole stones: the stones' refund and the gold those stones cost.
void Stones(Refund& refund, int32_t percent, int32_t itemID, int64_t points, int64_t& gold)
{
    const auto item = Table_Manager::Instance().GetData<Table_Item>(itemID);
    const int64_t perStone = item ? item->value1 : 0;
    // Points short of a whole stone are lost before the percent applies: 250 points at 100 a stone
    // make 2 stones, and 80 percent of 2 rounds up to 2. An unknown item or a value1 of 0 makes no
    // stones, which also avoids dividing by zero.
    const int64_t stones = perStone > 0 ? points / perStone : 0;
    const int32_t count = CalRate(percent, stones);
    // Takes the price of all the stones, not of the refunded count, because Compute applies the
    // percent to the gold sum later; using count here would reduce it twice.
    gold += stones * (item ? item->value2 : 0);
    if (count >= 1)
        refund.items.push_back({itemID, count});
}

} // namespace

int32_t CalRate(int32_t percent, int64_t value)
{
    if (value == 0)
        return 0;
    // Exact in integers: ceil(percent x v / 100).
    const int64_t v = SevenDigits(value);
    const int64_t whole = static_cast<int64_t>(percent) * v;
    int64_t result = whole / 100;
    // 80 percent of 7 is 560 / 100 = 5 with a remainder, so 6. For a negative product the division
    // already cuts toward zero, which is the ceiling, so nothing is added.
    if (whole % 100 != 0 && whole > 0)
        ++result;
    if (result > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (result < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(result);
}

Refund Compute(const Growth& h, int32_t percent)
{
    const Table_Manager& tables = Table_Manager::Instance();
    Missing missing;
    Refund refund;
    int64_t gold = 0;

    // Experience: the levels climbed plus the experience toward the next, as potions.
    {
        const auto levels = tables.GetDataList<Table_Tavrin_lv_exp>();
        int64_t exp = h.exp;
        // Level 5 adds the rows at places 0 to 3, and level 1 adds none. Rows are taken by their
        // place in the table, so the file order must be the level order.
        for (int32_t i = 0; i < h.level - 1; ++i)
            if (const auto row = Row(levels, i))
                exp += row->account_exp_maximum;
            else
                missing.Note("level " + std::to_string(i + 1) + " of Tavrin_lv_exp");
        const auto potion = tables.GetData<Table_Item>(ExpPotionItem);
        const int64_t perPotion = potion ? potion->value1 : 0;
        // Whole potions are counted before the percent: 2,500 experience at 1,000 a potion is 2,
        // and 50 percent of that is 1.
        refund.items.push_back({ExpPotionItem, CalRate(percent, perPotion > 0 ? exp / perPotion : 0)});
    }

    // Awakening: each step's faction material (merged within the group), then the fixed items.
    {
        std::vector<std::shared_ptr<const Table_Advancement_cost>> steps;
        // Step i is the i-th row of the current grade in file order; advancement_id is not
        // compared here, unlike in AwakenCostOf.
        for (const auto& row : tables.GetDataList<Table_Advancement_cost>())
            if (row->grade_id == h.grade)
                steps.push_back(row);
        // Marks the place after the potions, where the merging of faction materials may begin.
        const size_t group = refund.items.size();
        int64_t fixed[3] = {0, 0, 0};
        for (int32_t i = 0; i < h.awaken; ++i)
        {
            const auto row = Row(steps, i);
            if (!row)
            {
                missing.Note("awakening step " + std::to_string(i) + " of grade " + std::to_string(h.grade));
                // A step without a row loses its fixed items and gold too, whereas a step that
                // only lacks the faction's material still adds both below.
                continue;
            }
            const int32_t material = IdAt(row->need_main_item_id, h.affiliation - 1);
            if (material == 0)
                missing.Note("faction " + std::to_string(h.affiliation) + " in awakening step " + std::to_string(i));
            else
                Add(refund.items, group, material, CalRate(percent, row->need_main_item_count));
            // Fixed items are summed over the steps and rounded once, while the main material is
            // rounded per step. At 50 percent, two steps of 3 give 2 + 2 = 4 main materials but 3
            // of a fixed item.
            fixed[0] += row->need_item1;
            fixed[1] += row->need_item2;
            fixed[2] += row->need_item3;
            gold += row->gold;
        }
        for (int i = 0; i < 3; ++i)
            if (const int32_t count = CalRate(percent, fixed[i]); count > 0)
                refund.items.push_back({AwakenItems[i], count});
    }

    // Equipment: enhancement levels and enchantments, as whole stones.
    {
        const auto levels = tables.GetDataList<Table_Enhancement>();
        int64_t points = 0;
        for (const Growth::Equipment& piece : h.equipment)
            for (int32_t i = 0; i < piece.level; ++i)
                if (const auto row = Row(levels, i))
                {
                    points += row->success_max_cost;
                    gold += row->gold;
                }
                else
                    missing.Note("enhancement level " + std::to_string(i));
        // Both pieces are summed first so their leftovers can join: 150 points each at 100 a stone
        // make 3 stones, not 2.
        Stones(refund, percent, EnhanceStoneItem, points, gold);

        int64_t enchantPoints = 0;
        for (const Growth::Equipment& piece : h.equipment)
            for (const int32_t id : {piece.enchant1, piece.enchant2})
            {
                // Zero or less counts as no enchantment and is skipped before the lookup, so it
                // isn't noted as a missing row.
                if (id <= 0)
                    continue;
                if (const auto row = tables.GetData<Table_Enchant>(id))
                {
                    enchantPoints += row->success_max_cost;
                    gold += row->enchant_price;
                }
                else
                    missing.Note("enchantment " + std::to_string(id));
            }
        Stones(refund, percent, EnchantStoneItem, enchantPoints, gold);
    }

    // Skills: the two active skills share the basic table, the awakening skill has its own.
    {
        int64_t tokens = 0;
        // A generic lambda, because the two skill tables have different row types. Tokens and gold
        // are captured by reference and keep growing across both calls.
        const auto skillRows = [&](const auto& rows, std::initializer_list<int32_t> skillLevels, const char* table)
        {
            int64_t materials = 0;
            // Level 4 adds the rows at places 0 to 2, and level 1 costs nothing. The levels passed
            // in one call share one material sum and so one rounding.
            for (const int32_t level : skillLevels)
                for (int32_t i = 0; i < level - 1; ++i)
                    if (const auto row = Row(rows, i))
                    {
                        materials += row->needitem_count;
                        tokens += row->token;
                        gold += row->gold;
                    }
                    else
                        missing.Note(std::string("skill level ") + std::to_string(i + 1) + " of " + table);
            const int32_t count = CalRate(percent, materials);
            // The first row names the material for all levels; the emptiness test guards front().
            if (count > 0 && !rows.empty())
                refund.items.push_back({rows.front()->needitem_id, count});
        };
        skillRows(tables.GetDataList<Table_Basic_skill>(), {h.active1SkillLevel, h.active2SkillLevel}, "Basic_skill");
        skillRows(tables.GetDataList<Table_Awakening_skill>(), {h.awakenSkillLevel}, "Awakening_skill");
        // Has to follow both skillRows calls, since each adds to the tokens.
        if (const int32_t count = CalRate(percent, tokens); count > 0)
            refund.items.push_back({SkillTokenItem, count});
    }

    // By now the sum holds step prices, enchantment prices and the stones' own gold, so rounding
    // and the 32-bit limit apply once to the total.
    refund.gold = CalRate(percent, gold);
    return refund;
}

} // namespace heroine_refund
