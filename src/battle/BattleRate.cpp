#include "battle/BattleRate.h"

#include "game/GameFormula.h"

float BattleRate::Of(int32_t rate, float x)
{
    // Two rounded operations, never fused (the build passes -ffp-contract=off).
    const float product = static_cast<float>(rate) * x;
    return product / 10000.0f;
}

int32_t BattleRate::CeilOf(int32_t rate, float x)
{
    return GameFormula::CeilToInt(Of(rate, x));
}
