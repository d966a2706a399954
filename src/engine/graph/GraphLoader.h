#pragma once
// Parses graph files (format 1, described in FORMAT.md beside this file) into graph assets.

#include <memory>
#include <string>
#include <string_view>

#include "engine/graph/GraphAsset.h"
#include "engine/graph/OperationRegistry.h"

namespace engine::graph
{

class GraphLoader
{
public:
    struct Result
    {
        std::shared_ptr<const GraphAsset> asset; // null on failure
        std::string error;                       // one line naming the asset and the step
    };

    /// Parses and checks a whole graph: every operation known, every call resolved to one
    /// overload, every name defined. On any fault nothing is built and `error` says why.
    static Result Parse(std::string_view assetName, std::string_view text,
                        const OperationRegistry& registry = OperationRegistry::Current());

    /// Checks only that `text` is a graph file of format 1 (as the content build does, which
    /// knows no operations); empty when it is, else one line naming the asset.
    static std::string CheckFormat(std::string_view assetName, std::string_view text);

    /// Deepest nesting of blocks (if, loops) and of list literals a graph may use.
    static constexpr int MaximumNesting = 32;

private:
    class Compiler;
};

} // namespace engine::graph
