#pragma once

#include <cstdint>
#include <map>
#include <memory>

/// The calculator's record, posted with Event_CharacterInfo_Equipment_LoadEnhanceValue as a
/// std::shared_ptr<InputEnhanceData>. `_AddEnhance` is one map shared with the popup's
/// controller: what one of them clears, the other sees cleared.
struct InputEnhanceData
{
    struct RateBend
    {
        float TotalRate = 0.0f; // success percent, at most 100
        float BaseRate = 0.0f;  // the part shown as base, materials included
        float BounsRate = 0.0f; // the bonus gathered by earlier failures, shown apart
    };

    std::shared_ptr<std::map<int32_t, int32_t>> _AddEnhance = std::make_shared<std::map<int32_t, int32_t>>();
    std::map<int32_t, float> _EnhanceRate;
    int32_t UseGold = 0;
    RateBend RatebendObj;

    /// Empties both maps in place (the shared map stays the same object), puts the three
    /// materials back at 0 and zeroes the cost and the rates.
    void Reset();
};

/// Materials of enhancement, highest first in the rate walk.
inline constexpr int32_t EnhanceMaterialIds[] = {100, 101, 102};
