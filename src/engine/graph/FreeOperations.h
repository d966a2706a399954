#pragma once
// The operations every graph may call without a component: comparisons, arithmetic, logic,
// list counts and draws from the engine's random source. The graph runtime's one
// registration call, made at start-up like each subsystem's.

#include "engine/graph/OperationRegistry.h"

namespace engine::graph
{

class FreeOperations
{
public:
    /// Equal, NotEqual (any values); Less, LessOrEqual, Greater, GreaterOrEqual (int or
    /// float); Add, Subtract, Multiply, Divide (int: wrapping, division truncating toward
    /// zero, a division by zero ends the flow; or float); Not, And, Or; ListCount;
    /// RandomRange (int: lower bound included, upper excluded; float: both included).
    static void Register(OperationRegistry& registry);
};

} // namespace engine::graph
