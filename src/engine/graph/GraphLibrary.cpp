#include "engine/graph/GraphLibrary.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/graph/GraphLoader.h"

namespace engine::graph
{

GraphLibrary::GraphLibrary() : GraphLibrary([](std::string_view name) { return Resources::LoadText(name); }) {}

GraphLibrary::GraphLibrary(Source source, const OperationRegistry& registry)
    : _source(std::move(source)), _registry(registry)
{
}

std::shared_ptr<const GraphAsset> GraphLibrary::Get(std::string_view name)
{
    if (name.empty())
        return nullptr;
    // Graphs are checked against the operations known when they were parsed.
    if (_generation != _registry.Generation())
    {
        _cache.clear();
        _generation = _registry.Generation();
    }
    if (auto it = _cache.find(name); it != _cache.end())
        return it->second;
    const std::optional<std::string> text = _source ? _source(name) : std::nullopt;
    if (!text)
        return nullptr; // a miss is not remembered: the asset may arrive with a download
    GraphLoader::Result loaded = GraphLoader::Parse(name, *text, _registry);
    if (!loaded.asset)
        Log::Error(loaded.error);
    _cache.emplace(std::string(name), loaded.asset);
    return loaded.asset;
}

} // namespace engine::graph
