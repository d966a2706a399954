#pragma once
// One reward of a stage or maze result.

#include <cstdint>

namespace battle_result
{

/// One reward of a result: a currency type (`ID_Currency`), an id and an amount.
struct Reward
{
    int32_t Type = 0;
    int32_t ID = 0;
    int32_t Amount = 0;
};

} // namespace battle_result
