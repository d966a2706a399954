#pragma once
// A pool of reusable scene objects made from registered templates.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "engine/tween/Tween.h"

/// Keeps instances of templates for reuse, so that effects, projectiles, floating texts and
/// audio sources are not built and destroyed each time. Each owner has a pool of its own;
/// the pool knows nothing of what its instances are. An instance is handed out (spawned,
/// active) or reusable (not spawned and inactive); the pool destroys instances only in
/// DestroyAll and DeactiveDestroyAll, or with its own object.
class ObjectSpawnPool : public engine::Component
{
public:
    /// A template: fills a new object (named after the template's pool name) with its
    /// children and components.
    using Template = engine::Templates::Factory;

    /// The parent of new instances; the pool's own object when empty.
    engine::Ref<engine::GameObject> ReParentTranform;
    /// Templates registered when the pool wakes, each under its name, in order.
    std::vector<std::pair<std::string, Template>> ObjectList;
    /// Instances of each ObjectList template made in advance; none at 0 or less.
    int PreloadCount = 0;

    /// Registers `obj` under `objname`; the first template of a name stays. An empty
    /// template logs "AddObject:" + name and gives false.
    bool AddObject(std::string_view objname, Template obj);
    /// Registers the engine template named `objPath` + `objname` (`objname` alone for an
    /// empty path), if there is one; its instances are named `objname`.
    void AddObject(std::string_view objname, std::string_view objPath);
    bool ContainsObject(std::string_view objname) const;

    /// Makes `count` inactive instances in advance.
    void PreSpawn(std::string_view objName, int count);
    /// The earliest made reusable instance of the name, or a new one; activated and marked
    /// as spawned. Null when no template has the name.
    engine::GameObject* Spawn(std::string_view objName);
    /// Spawn of the first registered template.
    engine::GameObject* Spawn();

    /// Gives an instance back: cancels its pending delayed return; when spawned, puts it
    /// back under the pool's object and deactivates it. Anything else is left alone.
    void Despawn(engine::GameObject* spawnObj);
    /// Gives it back after `delay` real seconds (0: at once); replaces an earlier delay.
    void Despawn(engine::GameObject* spawnObj, float delay);
    /// Deactivates every spawned instance where it is and forgets pending returns.
    void DespawnAll();
    /// Destroys every instance; templates stay registered.
    void DestroyAll();
    /// Destroys the inactive instances, then unregisters templates left without any.
    void DeactiveDestroyAll();

    /// Instances handed out and still alive (one destroyed by its holder no longer counts).
    int SpawnCount() const;
    /// Delayed returns still pending, for instances still alive.
    int DelayedDespawnCount() const;
    /// A snapshot of the spawned instances, safe to despawn while walking it.
    std::vector<engine::GameObject*> SpawnList() const;

protected:
    void Awake() override;

private:
    struct Registered
    {
        std::string name;
        Template factory;         // a template of code, or
        std::string templatePath; // an engine template, instantiated by name
    };

    const Registered* FindTemplate(std::string_view name) const;
    engine::GameObject* CreateInstance(const Registered& entry);
    void KillTimer(engine::GameObject* object);
    bool IsSpawned(const engine::GameObject* object) const;
    void RemoveFromSpawnList(const engine::GameObject* object);

    std::vector<Registered> _objectPool; // registration order: Spawn() takes the first
    std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> _objectDic;
    std::vector<engine::Ref<engine::GameObject>> _spawnList;
    // Pending delayed returns by handle: an entry whose instance died is pruned, and a new
    // object at a dead one's address is never taken for it.
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::tween::Tween>> _spawnDelayRemoveTimers;
    void PruneDead();
};
