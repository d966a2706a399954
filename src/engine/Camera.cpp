/*
 * Converts between world units, screen pixels and viewport fractions, and finds cameras through
 * the world registry. Viewport points are converted by way of screen points, which rest on
 * PixelRect and PixelsPerUnit. Both are worked out anew at each call, so a new screen size or
 * viewport counts at once.
 */
#include "engine/Camera.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderBackend.h"
#include "engine/WorldRegistry.h"

namespace engine
{

namespace
{
Vector2 ScreenSize()
{
    Engine* e = Engine::Current();
    // With no engine a fixed size stands in, so conversions still give usable numbers.
    return e ? e->Renderer().ScreenSize() : Vector2{1280.0f, 720.0f};
}
} // namespace

Camera::Camera() { WorldRegistry::Add(this, WorldRegistry::Kind::Camera, _registrySlot); }

Camera::~Camera() { WorldRegistry::Remove(WorldRegistry::Kind::Camera, _registrySlot); }

Rect Camera::PixelRect() const
{
    const Vector2 s = ScreenSize();
    return {_viewport.x * s.x, _viewport.y * s.y, _viewport.width * s.x, _viewport.height * s.y};
}

float Camera::PixelsPerUnit() const
{
    if (_orthographicSize <= 0.0f)
        return 0.0f;
    // Height alone sets the scale: a viewport 360 pixels high at size 3.6 gives 360 / 7.2 = 50. A
    // wider viewport shows more world at the same scale.
    return PixelRect().height / (2.0f * _orthographicSize);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 eye = Transform().Position();
    const Rect px = PixelRect();
    const float ppu = PixelsPerUnit();
    const Vector2 centre = px.Center();
    // For an eye at the origin, 100 pixels per unit and a 1280 by 720 viewport, world (1, 2) gives
    // (640 + 100, 360 + 200) = (740, 560).
    return {centre.x + (world.x - eye.x) * ppu, centre.y + (world.y - eye.y) * ppu, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Vector3 eye = Transform().Position();
    const float ppu = PixelsPerUnit();
    // A scale of zero cannot be divided by, so each screen point maps to the eye's own x and y.
    if (ppu == 0.0f)
        return {eye.x, eye.y, eye.z + screen.z};
    const Vector2 centre = PixelRect().Center();
    return {eye.x + (screen.x - centre.x) / ppu, eye.y + (screen.y - centre.y) / ppu, eye.z + screen.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 s = WorldToScreenPoint(world);
    const Rect px = PixelRect();
    if (px.width <= 0.0f || px.height <= 0.0f)
        return {0.0f, 0.0f, s.z};
    return {(s.x - px.x) / px.width, (s.y - px.y) / px.height, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Rect px = PixelRect();
    return ScreenToWorldPoint({px.x + viewport.x * px.width, px.y + viewport.y * px.height, viewport.z});
}

std::vector<Camera*> Camera::AllCameras()
{
    std::vector<Camera*> cameras;
    for (Component* c : WorldRegistry::Live(WorldRegistry::Kind::Camera))
        cameras.push_back(static_cast<Camera*>(c));
    // A stable sort keeps cameras of equal depth in the order the registry gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
    return cameras;
}

Camera* Camera::Main()
{
    return static_cast<Camera*>(WorldRegistry::FirstLive(
        WorldRegistry::Kind::Camera, [](const Component& c) { return static_cast<const Camera&>(c)._main; }));
}

std::string Camera::DebugText() const
{
    return fmt::format("size={:g} depth={:g} mask={:#x}", _orthographicSize, _depth, _cullingMask);
}

} // namespace engine
