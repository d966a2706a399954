/*
 * Puts one enhancement record back to its starting amounts for reuse.
 */
#include "heroine/InputEnhanceData.h"

void InputEnhanceData::Reset()
{
    _AddEnhance->clear();
    _EnhanceRate.clear();
    UseGold = 0;
    RatebendObj = {};
    for (int32_t id : {102, 101, 100})
        (*_AddEnhance)[id] = 0;
}
