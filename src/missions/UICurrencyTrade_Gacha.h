#pragma once

#include "missions/UICurrencyTrade.h"

/// Single and ten summons (kinds 0 and 1).
class UICurrencyTrade_Gacha : public UICurrencyTrade_Conversion
{
public:
    UICurrencyTrade_Gacha();
};
