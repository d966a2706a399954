#pragma once
// Raising named events on graph objects, and the runtime's limits.
//
//   auto result = engine::graph::GraphRuntime::Raise(skillObject, "SkillStart", {Value::MakeObject(targets)});
//   if (!result.heard) ...;                       // no enabled runner of an active object handles it
//   result.OnAllEnded([] { /* every flow this raise started has ended */ });
//
// A raise runs each handler at once, inside the call, up to its first wait: every enabled
// runner of the object in component order, while the object stays active in its hierarchy.
// Then flows of the object that were waiting for this event (and whose filter matches)
// resume, still inside the call, in the order they began waiting.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/graph/Value.h"

namespace engine
{
class GameObject;
}

namespace engine::graph
{

/// Counts the live flows that one raise started. Ended once all of them have ended: run
/// to their end, ended by an end step or a failure, or cut off by the deactivation or
/// destruction of their object.
class FlowGroup
{
public:
    bool Ended() const { return _live == 0; }
    int LiveFlows() const { return _live; }
    /// Calls `callback` once every flow has ended (at once when they already have).
    void OnEnded(std::function<void()> callback);

private:
    friend class GraphRunner;
    void Add() { ++_live; }
    void Remove();

    int _live = 0;
    std::vector<std::function<void()>> _callbacks;
};

struct RaiseResult
{
    /// Some runner handled the event, or some waiting flow resumed on it.
    bool heard = false;
    /// The flows the raise started; null when it started none.
    std::shared_ptr<FlowGroup> flows;

    bool AllEnded() const { return !flows || flows->Ended(); }
    void OnAllEnded(std::function<void()> callback) const;
};

class GraphRuntime
{
public:
    static constexpr int32_t DefaultStepLimit = 10000;
    static constexpr int32_t DefaultNestingLimit = 32;

    /// Raises `event` with `args` on `object` (see the file comment). Nothing hears an
    /// event raised on a null, destroyed or inactive object.
    static RaiseResult Raise(GameObject* object, std::string_view event, std::vector<Value> args = {});

    /// Steps one flow may run in one frame before it is ended as a runaway (per engine).
    static void SetStepLimit(int32_t steps);
    static int32_t StepLimit();
    /// How deep raises may nest inside handlers (per engine); the flow whose raise would go
    /// deeper ends.
    static void SetNestingLimit(int32_t depth);
    static int32_t NestingLimit();
    /// Flows waiting for time or frames in the current engine (ended flows not counted once
    /// their wait comes due).
    static size_t PendingTimeWaits();
};

} // namespace engine::graph
