#pragma once
// Drawing the world through the cameras, and walking the live objects of the loaded scenes.

namespace engine
{

class RenderBackend;

/// The world pass of a frame: every active camera in depth order draws the world renderers
/// on the layers it sees, sorted by sorting layer, then sorting order, then depth (larger
/// z further away, drawn first), then the order they were made. The engine's render step
/// runs it before anything else, so the UI goes over the world.
class WorldRendering
{
public:
    static void Draw(RenderBackend& backend);
};

} // namespace engine
