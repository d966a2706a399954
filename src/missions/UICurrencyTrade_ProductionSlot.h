#pragma once

#include "missions/UICurrencyTrade.h"

/// The unlock of a heroine production slot (kind 3).
class UICurrencyTrade_ProductionSlot : public UICurrencyTrade_Conversion
{
public:
    UICurrencyTrade_ProductionSlot();
};
