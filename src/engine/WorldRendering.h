#pragma once
// Drawing the world through the cameras, and walking the live objects of the loaded scenes.

#include <span>

namespace engine
{

class Camera;
class RenderBackend;

/// The world pass of a frame: every active camera in depth order draws the world renderers
/// on the layers it sees, sorted by sorting layer, then sorting order, then depth (larger
/// z further away, drawn first), then the order they were made. The engine's render step
/// runs it before anything else, so the UI goes over the world.
///
/// A canvas drawn by a camera splits that camera's world at its plane: what lies in front
/// of the camera nearer than the plane (0 < z from the camera < distance) is left out of
/// `Draw` and drawn by `DrawBeforePlane` once the canvas is drawn.
class WorldRendering
{
public:
    struct Plane
    {
        const Camera* camera = nullptr;
        float distance = 0.0f;
    };

    static void Draw(RenderBackend& backend, std::span<const Plane> planes = {});
    static void DrawBeforePlane(RenderBackend& backend, const Plane& plane);
};

} // namespace engine
