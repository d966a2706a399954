#pragma once
// The one registration of the card subsystem's graph operations.

namespace engine::graph
{
class OperationRegistry;
}

/// Registers every operation the card graphs call: the target list and its read-outs, and
/// the AI operations, and the operations of the skill graph objects. Once at start-up, beside the runtime's free operations.
void RegisterCardGraphOperations(engine::graph::OperationRegistry& registry);
