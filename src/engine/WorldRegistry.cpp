#include "engine/WorldRegistry.h"

#include <algorithm>
#include <array>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace engine
{

namespace
{

struct Entry
{
    Component* component;
    Engine* engine;
    uint64_t serial;
    size_t* slot;
};

struct Lists
{
    std::array<std::vector<Entry>, static_cast<size_t>(WorldRegistry::Kind::Count)> byKind;
    uint64_t nextSerial = 0;
};

// Entries belong to the engine that made their component: a registry of live components,
// filtered by engine on every read, so that no engine sees another's. Never freed, so that
// a component that outlives static destruction at exit still finds it.
Lists& Registry()
{
    static Lists* lists = new Lists;
    return *lists;
}

} // namespace

void WorldRegistry::Add(Component* component, Kind kind, size_t& slot)
{
    auto& list = Registry().byKind[static_cast<size_t>(kind)];
    slot = list.size();
    list.push_back({component, Engine::Current(), Registry().nextSerial++, &slot});
}

void WorldRegistry::Remove(Kind kind, size_t slot)
{
    auto& list = Registry().byKind[static_cast<size_t>(kind)];
    if (slot >= list.size())
        return;
    list[slot] = list.back();
    *list[slot].slot = slot;
    list.pop_back();
}

std::vector<Component*> WorldRegistry::Live(Kind kind)
{
    Engine* engine = Engine::Current();
    const auto& list = Registry().byKind[static_cast<size_t>(kind)];
    std::vector<const Entry*> live;
    for (const Entry& e : list)
        if (e.engine == engine && e.component->IsActiveAndEnabled() && !e.component->IsDestroyPending())
            live.push_back(&e);
    std::sort(live.begin(), live.end(), [](const Entry* a, const Entry* b) { return a->serial < b->serial; });
    std::vector<Component*> out;
    out.reserve(live.size());
    for (const Entry* e : live)
        out.push_back(e->component);
    return out;
}

Component* WorldRegistry::FirstLive(Kind kind, bool (*accept)(const Component&))
{
    Engine* engine = Engine::Current();
    const Entry* first = nullptr;
    for (const Entry& e : Registry().byKind[static_cast<size_t>(kind)])
        if (e.engine == engine && (first == nullptr || e.serial < first->serial) && e.component->IsActiveAndEnabled() &&
            !e.component->IsDestroyPending() && accept(*e.component))
            first = &e;
    return first != nullptr ? first->component : nullptr;
}

} // namespace engine
