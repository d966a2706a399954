#pragma once
// The success percent and the gold of an equipment enhancement, shared by the popup and the
// stand-in server.

#include <cstdint>

class Table_Enhancement;

namespace enhancement_rate
{

/// The parts of a level's success percent before any material, in single precision.
struct StartRates
{
    float total = 0.0f; // (bonus + base_rate_cost) / success_max_cost * 100
    float base = 0.0f;  // base_rate_cost / success_max_cost * 100
    float bonus = 0.0f; // upgrade bonus / success_max_cost * 100
};

/// All zero for a row whose success_max_cost is not positive.
StartRates Start(const Table_Enhancement& row, int32_t upgradeBonusRate);

/// One material piece's percent: value1 / success_max_cost * 100 in single precision, held
/// between 0.01 and 100 and otherwise rounded to two decimals (written with two decimals and
/// read back, whatever the locale); 0 when the cost is not positive.
float MaterialRate(int32_t value1, int32_t successMaxCost);

/// The gold one piece of a material costs on top of the attempt's own (the item's `value2`);
/// 0 for an unknown item. Enhancement stones and enchantment scrolls are priced alike.
int32_t MaterialGold(int32_t itemId);

} // namespace enhancement_rate
