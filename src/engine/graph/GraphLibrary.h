#pragma once
// Graph assets by name: each is read and parsed once and shared by every runner, and by every
// library of the same engine while its text stays the same.
//
//   engine::graph::GraphLibrary library;                          // from the built-in resources
//   engine::graph::GraphLibrary macros([&](std::string_view name) { return bundle.Text(name); });
//   runner->SetGraph(library.Get("5_SkillMacro/10101"));

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graph/GraphAsset.h"
#include "engine/graph/OperationRegistry.h"

namespace engine::graph
{

class GraphLibrary
{
public:
    /// Reads the text of a graph asset by name; nullopt when there is none.
    using Source = std::function<std::optional<std::string>(std::string_view name)>;

    /// Reads from the built-in resource folder (engine::Resources). A library checks graphs
    /// against one registry (by default the current engine's) and belongs with it.
    GraphLibrary();
    explicit GraphLibrary(Source source, const OperationRegistry& registry = OperationRegistry::Current());

    /// The parsed graph, or null when the asset is missing (nothing logged: the caller
    /// reports misses as it sees fit) or fails to load (one error line, once per name).
    /// A graph another library of the engine holds parsed from the same name and text, against
    /// the same operations, is shared rather than parsed again (each unit of a battle has
    /// libraries of its own, and units of one kind run the same graphs).
    std::shared_ptr<const GraphAsset> Get(std::string_view name);
    /// Forgets every parsed graph (after a bundle reload); runners keep what they hold.
    void Clear() { _cache.clear(); }

private:
    Source _source;
    const OperationRegistry& _registry;
    uint64_t _generation = 0;
    std::map<std::string, std::shared_ptr<const GraphAsset>, std::less<>> _cache; // failures cached as null
};

} // namespace engine::graph
