#pragma once
// A stat's value with its enchant bonus, in the percent form the caller needs.

#include <cstdint>
#include <string>

#include "core/Type_Attribution.h"

namespace stat_value_text
{

/// GameUtil::ToStatValueString(att, value, enchant) with the percent form chosen: `point`
/// shows percent stats with two decimals (as GameUtil::ToStatValueString(att, value, true)
/// does), otherwise as a whole percent.
std::string WithEnchant(Type_Attribution att, int32_t value, int32_t enchant, bool point);

} // namespace stat_value_text
