#include "engine/WorldRendering.h"

#include <algorithm>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RenderBackend.h"
#include "engine/WorldRenderer.h"

namespace engine
{

namespace
{

template <typename Fn>
void Walk(GameObject& o, Fn& fn)
{
    if (!o.ActiveInHierarchy() || o.IsDestroyPending())
        return;
    const auto& components = o.Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]->IsActiveAndEnabled())
            fn(*components[i]);
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Walk(*o.GetChild(i), fn);
}

struct Drawn
{
    WorldRenderer* renderer;
    float z;
    size_t order; // scene order, for ties
};

} // namespace

void WorldRendering::ForEachLiveComponent(const std::function<void(Component&)>& fn)
{
    Engine* e = Engine::Current();
    if (e == nullptr)
        return;
    for (Scene* s : e->LoadedScenes())
        for (GameObject* root : s->Roots())
            Walk(*root, fn);
}

void WorldRendering::Draw(RenderBackend& backend)
{
    std::vector<Camera*> cameras;
    std::vector<Drawn> all;
    ForEachLiveComponent([&](Component& c) {
        if (auto* r = dynamic_cast<WorldRenderer*>(&c))
            all.push_back({r, r->transform().Position().z, all.size()});
        else if (auto* camera = dynamic_cast<Camera*>(&c))
            cameras.push_back(camera);
    });
    if (cameras.empty() || all.empty())
        return;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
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
            if (!tokens[i]->alive || !r->IsActiveAndEnabled() || !camera->Sees(r->gameObject().Layer()))
                continue;
            Engine::Guard("DrawWorld", [&] { r->DrawWorld(backend, *camera); });
        }
        backend.PopClip();
    }
}

} // namespace engine
