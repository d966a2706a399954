/*
 * Hands out non-owning pointers to the live roots; `_roots` keeps ownership, so they dangle once a
 * root is freed.
 */
#include "engine/Scene.h"

namespace engine
{

Scene::~Scene() = default;

std::vector<GameObject*> Scene::Roots() const
{
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (const auto& r : _roots)
        if (!r->IsDestroyPending())
            out.push_back(r.get());
    return out;
}

} // namespace engine
