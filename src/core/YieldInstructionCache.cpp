/*
 * Looks each duration up in one of two function-local maps, one for game time and one for real
 * time, and adds the wait on a miss.
 */
#include "core/YieldInstructionCache.h"

YieldInstructionCache::Cache<engine::WaitSeconds>& YieldInstructionCache::TimeInterval()
{
    static Cache<engine::WaitSeconds> cache;
    return cache;
}

YieldInstructionCache::Cache<engine::WaitRealSeconds>& YieldInstructionCache::RealtimeInterval()
{
    static Cache<engine::WaitRealSeconds> cache;
    return cache;
}

engine::WaitSeconds& YieldInstructionCache::WaitForSeconds(float seconds)
{
    auto& cache = TimeInterval();
    // Searching first keeps a hit from building a wait that emplace would then discard.
    auto it = cache.find(seconds);
    if (it == cache.end())
        it = cache.emplace(seconds, engine::WaitSeconds(seconds)).first;
    return it->second;
}

engine::WaitRealSeconds& YieldInstructionCache::WaitForSecondsRealtime(float seconds)
{
    auto& cache = RealtimeInterval();
    auto it = cache.find(seconds);
    if (it == cache.end())
        it = cache.emplace(seconds, engine::WaitRealSeconds(seconds)).first;
    return it->second;
}
