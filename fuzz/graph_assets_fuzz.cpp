// A graph asset as the content carries it: loaded against the game's operations and, when
// it loads, run on an object of its own: every handler raised once with no arguments, then
// a bounded number of frames. Each input gets a fresh engine, so nothing one graph leaves
// behind (objects, waits, variables, the registry) reaches the next.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "battle/cards/graph/CardGraphOperations.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/graph/FreeOperations.h"
#include "engine/graph/GraphLoader.h"
#include "engine/graph/GraphRunner.h"
#include "engine/graph/GraphRuntime.h"
#include "engine/graph/GraphVariables.h"
#include "engine/graph/OperationRegistry.h"

namespace
{

// The frames a loaded graph runs, a quarter of a second each: its waits of a few seconds
// come due.
constexpr int GraphFrames = 24;
constexpr double GraphFrameSeconds = 0.25;

// The handlers' event names, from the text the loader accepted.
std::vector<std::string> GraphEventNames(std::string_view text)
{
    std::vector<std::string> names;
    const nlohmann::json graph = nlohmann::json::parse(text, nullptr, false);
    if (graph.is_object())
        if (const auto events = graph.find("events"); events != graph.end() && events->is_object())
            for (const auto& [name, handler] : events->items())
                names.push_back(name);
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    const std::string_view text = fuzz::Text(data, size);
    engine::Engine engine;
    engine::graph::OperationRegistry& registry = engine::graph::OperationRegistry::Current();
    engine::graph::FreeOperations::Register(registry);
    RegisterCardGraphOperations(registry);

    const auto loaded = engine::graph::GraphLoader::Parse("fuzz", text, registry);
    if (!loaded.asset)
    {
        if (loaded.error.empty())
            fuzz::Fail();
        return 0;
    }
    engine::GameObject* object = engine::GameObject::Create("graph object");
    object->AddComponent<engine::graph::GraphVariables>();
    auto* runner = object->AddComponent<engine::graph::GraphRunner>();
    runner->SetGraph(loaded.asset);
    for (const std::string& event : GraphEventNames(text))
    {
        if (!runner->Handles(event))
            fuzz::Fail();
        engine::graph::GraphRuntime::Raise(object, event);
    }
    engine.RunFrames(GraphFrames, GraphFrameSeconds);
    engine::GameObject::Destroy(object);
    engine.RunFrames(1, GraphFrameSeconds);
    return 0;
}
