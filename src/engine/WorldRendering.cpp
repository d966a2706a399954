#include "engine/WorldRendering.h"

#include <algorithm>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderBackend.h"
#include "engine/WorldRegistry.h"
#include "engine/WorldRenderer.h"

namespace engine
{

namespace
{

struct Drawn
{
    WorldRenderer* renderer;
    float z;
    size_t order; // the order renderers were made, for ties
    // Renderers that destroy or deactivate something while drawing must not leave the
    // others pointing at freed components: each is checked through its token first.
    std::shared_ptr<const LifeToken> token;
};

// Every live renderer in drawing order.
std::vector<Drawn> Sorted()
{
    std::vector<Drawn> all;
    for (Component* c : WorldRegistry::Live(WorldRegistry::Kind::Renderer))
    {
        auto* r = static_cast<WorldRenderer*>(c);
        all.push_back({r, r->Transform().Position().z, all.size(), r->Token()});
    }
    std::sort(all.begin(), all.end(), [](const Drawn& a, const Drawn& b) {
        if (a.renderer->SortingLayer() != b.renderer->SortingLayer())
            return a.renderer->SortingLayer() < b.renderer->SortingLayer();
        if (a.renderer->SortingOrder() != b.renderer->SortingOrder())
            return a.renderer->SortingOrder() < b.renderer->SortingOrder();
        if (a.z != b.z)
            return a.z > b.z; // further away first
        return a.order < b.order;
    });
    return all;
}

bool BeforePlane(const Drawn& d, const WorldRendering::Plane& plane)
{
    const float z = d.z - plane.camera->Transform().Position().z;
    return z > 0.0f && z < plane.distance;
}

// Draws through `camera` the renderers of `all` it sees for which `keep` holds.
template <typename Keep>
void DrawThrough(RenderBackend& backend, const Camera& camera, const std::vector<Drawn>& all, Keep keep)
{
    if (camera.PixelsPerUnit() <= 0.0f)
        return;
    backend.PushClip(camera.PixelRect());
    for (const Drawn& d : all)
    {
        WorldRenderer* r = d.renderer;
        if (!d.token->alive || !r->IsActiveAndEnabled() || !camera.Sees(r->GameObject().Layer()) || !keep(d))
            continue;
        Engine::Guard("DrawWorld", [&] { r->DrawWorld(backend, camera); });
    }
    backend.PopClip();
}

} // namespace

void WorldRendering::Draw(RenderBackend& backend, std::span<const Plane> planes)
{
    const std::vector<Camera*> cameras = Camera::AllCameras();
    if (cameras.empty())
        return;
    const std::vector<Drawn> all = Sorted();
    for (Camera* camera : cameras)
        DrawThrough(backend, *camera, all, [&](const Drawn& d) {
            for (const Plane& p : planes)
                if (p.camera == camera && BeforePlane(d, p))
                    return false;
            return true;
        });
}

void WorldRendering::DrawBeforePlane(RenderBackend& backend, const Plane& plane)
{
    if (plane.camera == nullptr || !plane.camera->IsActiveAndEnabled())
        return;
    DrawThrough(backend, *plane.camera, Sorted(), [&](const Drawn& d) { return BeforePlane(d, plane); });
}

} // namespace engine
