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
};

} // namespace

void WorldRendering::Draw(RenderBackend& backend)
{
    const std::vector<Camera*> cameras = Camera::AllCameras();
    if (cameras.empty())
        return;
    std::vector<Drawn> all;
    for (Component* c : WorldRegistry::Live(WorldRegistry::Kind::Renderer))
    {
        auto* r = static_cast<WorldRenderer*>(c);
        all.push_back({r, r->Transform().Position().z, all.size()});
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
    // Renderers that destroy or deactivate something while drawing must not leave the
    // others pointing at freed components: each is checked through its token first.
    std::vector<std::shared_ptr<const LifeToken>> tokens;
    tokens.reserve(all.size());
    for (const Drawn& d : all)
        tokens.push_back(d.renderer->Token());
    for (Camera* camera : cameras)
    {
        if (camera->PixelsPerUnit() <= 0.0f)
            continue;
        backend.PushClip(camera->PixelRect());
        for (size_t i = 0; i < all.size(); ++i)
        {
            WorldRenderer* r = all[i].renderer;
            if (!tokens[i]->alive || !r->IsActiveAndEnabled() || !camera->Sees(r->GameObject().Layer()))
                continue;
            Engine::Guard("DrawWorld", [&] { r->DrawWorld(backend, *camera); });
        }
        backend.PopClip();
    }
}

} // namespace engine
