/*
 * Hands out parsed graphs by name, looking first in the library's own cache and then in a table
 * shared by the libraries of the current engine. The source is read before the shared table is
 * asked, because an entry there matches by its text as well as its name. Only when both miss is
 * the text parsed.
 */
#include "engine/graph/GraphLibrary.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/graph/GraphLoader.h"

namespace engine::graph
{

namespace
{
// The graphs the engine's libraries hold, by name: one parsed asset per name and text while
// any library or runner keeps it.
struct SharedGraphs
{
    struct Entry
    {
        std::string text;
        const OperationRegistry* registry = nullptr;
        uint64_t generation = 0;
        std::weak_ptr<const GraphAsset> asset;
    };
    std::map<std::string, Entry, std::less<>> entries;

    std::shared_ptr<const GraphAsset> Find(std::string_view name, std::string_view text,
                                           const OperationRegistry& registry) const
    {
        const auto it = entries.find(name);
        if (it == entries.end() || it->second.registry != &registry ||
            it->second.generation != registry.Generation() || it->second.text != text)
            return nullptr;
        // The table holds weak pointers, so this is null once the last library or runner has let
        // the graph go, and the caller then parses again.
        return it->second.asset.lock();
    }

    void Keep(std::string_view name, std::string text, const OperationRegistry& registry,
              const std::shared_ptr<const GraphAsset>& asset)
    {
        // Dropping expired entries at each insertion keeps their texts from piling up.
        std::erase_if(entries, [](const auto& entry) { return entry.second.asset.expired(); });
        entries.insert_or_assign(std::string(name), Entry{std::move(text), &registry, registry.Generation(), asset});
    }
};
} // namespace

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
    // A cached null is returned too, so a graph that failed to parse is neither parsed nor logged
    // again until the cache is cleared.
    if (auto it = _cache.find(name); it != _cache.end())
        return it->second;
    std::optional<std::string> text = _source ? _source(name) : std::nullopt;
    if (!text)
        return nullptr; // a miss is not remembered: the asset may arrive with a download
    SharedGraphs& shared = Engine::CurrentLocal<SharedGraphs>();
    if (auto asset = shared.Find(name, *text, _registry))
    {
        _cache.emplace(std::string(name), asset);
        return asset;
    }
    // A failure goes into this library's cache but not into the shared table, so another library
    // parses the text and logs the error for itself.
    GraphLoader::Result loaded = GraphLoader::Parse(name, *text, _registry);
    if (!loaded.asset)
        Log::Error(loaded.error);
    else
        shared.Keep(name, std::move(*text), _registry, loaded.asset);
    _cache.emplace(std::string(name), loaded.asset);
    return loaded.asset;
}

} // namespace engine::graph
