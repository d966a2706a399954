#pragma once

#include "missions/UICurrencyTrade.h"

/// The formation level-up (kind 2).
class UICurrencyTrade_FormationExp : public UICurrencyTrade_Conversion
{
public:
    UICurrencyTrade_FormationExp();
};
