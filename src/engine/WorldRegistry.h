#pragma once
// The live cameras, world renderers and box colliders of each engine.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine
{

class Component;
class Engine;

/// Cameras, world renderers and box colliders enter here when they are made and leave when
/// they go, each under the engine that was current then, so that the world pass and the
/// physics queries visit only them instead of walking every object of every scene. Each
/// engine sees only its own members.
class WorldRegistry
{
public:
    enum class Kind : uint8_t
    {
        Camera,
        Renderer,
        Collider,
        Count
    };

    /// Enters `component`; `slot` is where it keeps its place for Remove.
    static void Add(Component* component, Kind kind, size_t& slot);
    static void Remove(Kind kind, size_t slot);
    /// The current engine's members of a kind that are active and enabled and not being
    /// destroyed, in the order they were made.
    static std::vector<Component*> Live(Kind kind);
    /// The first of Live(kind) for which `accept` holds, or null; without building the list.
    static Component* FirstLive(Kind kind, bool (*accept)(const Component&));
};

} // namespace engine
