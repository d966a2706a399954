#pragma once
// Steps that run between two frames, before the next frame's count and time advance.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{

/// Engine-local (`Engine::Local<BetweenFrames>()`): steps that the frame runs first, before
/// its frame count and time advance. What a step posts for the next frame therefore counts as
/// posted by the frame before and reaches its listeners in the frame about to run. The
/// request queue takes here the transfers that ended while the loop waited for the frame.
class BetweenFrames
{
public:
    using Id = uint64_t;

    /// Adds a step, run after those added before it; the id removes it.
    Id Add(std::function<void()> step);
    /// Removes a step; also from within a step (a removed step that has not run yet this
    /// time does not run).
    void Remove(Id id);
    /// Runs every step in the order added; what one throws is logged and the others still
    /// run. A step added meanwhile first runs next time.
    void Run();

private:
    struct Entry
    {
        Id id = 0;
        std::function<void()> step;
    };
    std::vector<Entry> _steps;
    Id _nextId = 1;
    bool _running = false;
};

} // namespace engine
