#pragma once
// Forward declarations of the graph runtime.

namespace engine::graph
{
class Value;
struct TypeInfo;
struct EnumInfo;
struct Operation;
class OperationRegistry;
class GraphAsset;
class GraphLibrary;
class GraphRunner;
class GraphVariables;
class GraphRuntime;
class FlowGroup;
struct RaiseResult;
} // namespace engine::graph
