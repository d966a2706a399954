#pragma once
// Drawing the world through the cameras, and walking the live objects of the loaded scenes.

#include <functional>

namespace engine
{

class Camera;
class Component;
class RenderBackend;

/// The world pass of a frame: every active camera in depth order draws the world renderers
/// on the layers it sees, sorted by sorting layer, then sorting order, then depth (larger
/// z further away, drawn first), then scene order. The engine's render step runs it before
/// anything else, so the UI goes over the world.
class WorldRendering
{
public:
    static void Draw(RenderBackend& backend);
    /// Calls `fn` for every active, enabled component of the loaded scenes, in scene order
    /// (depth first), skipping objects being destroyed.
    static void ForEachLiveComponent(const std::function<void(Component&)>& fn);
};

} // namespace engine
