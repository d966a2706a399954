#pragma once
// The first scene the client loads.

#include <string_view>

namespace engine
{
class Engine;
class Scene;
} // namespace engine

/// The scene "Scene_Init". It builds the root object "GameRoot", which survives every
/// later scene load and carries the bus runner, the component that starts the game
/// (`GameInit`), the object pool, the audio controller and the request queue; a
/// PlaceholderScreen draws until the game's own screens exist.
class FirstScene
{
public:
    static constexpr std::string_view Name = "Scene_Init";
    static constexpr std::string_view RootName = "GameRoot";

    /// Registers the scene with `engine`; the client then loads it by Name.
    static void Register(engine::Engine& engine);

private:
    static void Build(engine::Scene& scene);
};
