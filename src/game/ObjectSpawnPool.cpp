/*
 * Lends out instances built from named templates and takes them back for reuse. A registration in
 * _objectPool tells CreateInstance how to build; what it builds is kept by name in _objectDic,
 * whether lent or idle. _spawnList alone marks what is lent: Spawn adds to it, while Despawn
 * removes from it and leaves the instance in _objectDic for the next Spawn. Delayed returns wait
 * in _spawnDelayRemoveTimers and end in the same Despawn. Holders may destroy instances
 * themselves, so the lists hold handles that are checked and pruned as they are used.
 */
#include "game/ObjectSpawnPool.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"

namespace
{
// Counts an object already marked for destruction as gone, even while its handle still resolves,
// so Spawn never hands out one that is about to vanish.
bool Gone(const engine::Ref<engine::GameObject>& object)
{
    return !object || object->IsDestroyPending();
}
} // namespace

void ObjectSpawnPool::Awake()
{
    try
    {
        // A factory that throws during preloading ends the whole loop: entries after it stay
        // unregistered, and only the log tells. A name listed twice keeps its first template but
        // is preloaded twice, so a PreloadCount of 2 gives it 4 instances.
        for (const auto& [name, factory] : ObjectList)
        {
            // Skipped here, an empty entry does not reach AddObject and its error log.
            if (!factory)
                continue;
            AddObject(name, factory);
            if (PreloadCount > 0)
                PreSpawn(name, PreloadCount);
        }
    }
    catch (const std::exception& e)
    {
        engine::Log::Error("ObjectSpawnPool:" + GameObject().Name() + "/" + e.what());
    }
}

bool ObjectSpawnPool::AddObject(std::string_view objname, Template obj)
{
    if (!obj)
    {
        engine::Log::Error("AddObject:" + std::string(objname));
        return false;
    }
    // A name already taken still gives true; the result says that the name is usable, not that
    // this template was stored.
    if (!FindTemplate(objname))
        _objectPool.push_back(Registered{std::string(objname), std::move(obj), {}});
    return true;
}

void ObjectSpawnPool::AddObject(std::string_view objname, std::string_view objPath)
{
    if (ContainsObject(objname))
        return;
    // The parts are joined as they are, so the path must bring its own separator: "Fx/" and
    // "Spark" give "Fx/Spark".
    std::string path = std::string(objPath) + std::string(objname);
    if (!engine::Templates::Exists(path))
        return;
    // The null factory goes with a filled path; CreateInstance picks its way of building by
    // whether the path is empty.
    _objectPool.push_back(Registered{std::string(objname), nullptr, std::move(path)});
}

bool ObjectSpawnPool::ContainsObject(std::string_view objname) const
{
    return FindTemplate(objname) != nullptr;
}

const ObjectSpawnPool::Registered* ObjectSpawnPool::FindTemplate(std::string_view name) const
{
    // The pointer returned leads into _objectPool and is good only until a template is added or
    // removed.
    for (const Registered& entry : _objectPool)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

engine::GameObject* ObjectSpawnPool::CreateInstance(const Registered& entry)
{
    engine::GameObject* parent = ReParentTranform ? ReParentTranform.Get() : &GameObject();
    engine::GameObject* object = nullptr;
    if (!entry.templatePath.empty())
    {
        // The template was there at registration but may have been removed since, hence the check
        // on each build.
        object = engine::Templates::Instantiate(entry.templatePath, parent);
        if (object == nullptr)
            throw std::runtime_error("template " + entry.templatePath + " is gone");
        object->SetName(entry.name);
    }
    else
    {
        engine::Engine* current = engine::Engine::Current();
        // The whole tree exists before any of its components wakes, as when a template is made.
        current->BeginBuild();
        object = engine::GameObject::Create(entry.name, parent);
        try
        {
            entry.factory(*object);
        }
        catch (...)
        {
            // The build must be closed on the failing path too, or BeginBuild would stay
            // unmatched. The throw also skips the recording below, so a half-built object never
            // becomes reusable.
            current->EndBuild();
            throw;
        }
        current->EndBuild();
    }
    // Appending keeps each list in order of creation, which is what lets Spawn find the earliest
    // made instance first.
    _objectDic[entry.name].emplace_back(object);
    return object;
}

void ObjectSpawnPool::PreSpawn(std::string_view objName, int count)
{
    // Creates the name's list even when count is 0 or no template has the name. DeactiveDestroyAll
    // takes an empty list as a sign to unregister the name.
    auto& list = _objectDic[std::string(objName)];
    (void)list;
    const Registered* entry = FindTemplate(objName);
    if (entry == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        CreateInstance(*entry)->SetActive(false);
}

engine::GameObject* ObjectSpawnPool::Spawn(std::string_view objName)
{
    const Registered* entry = FindTemplate(objName);
    if (entry == nullptr)
        return nullptr;
    auto& list = _objectDic[entry->name];

    engine::GameObject* found = nullptr;
    for (const auto& instance : list)
    {
        if (Gone(instance))
        {
            // Its holder destroyed it with a parent it had been attached to.
            engine::Log::Info("Spawn:" + entry->name + " e:an instance was destroyed outside the pool");
            // One gone instance ends the search: this call builds a new object even if a reusable
            // one stands later in the list. The next call searches the cleaned list.
            found = nullptr;
            break;
        }
        // Both tests are needed: an instance its holder merely switched off is still lent, and one
        // switched on again after its return is in use.
        if (!IsSpawned(instance.Get()) && !instance->ActiveSelf())
        {
            found = instance.Get();
            break;
        }
    }
    // Erasing waits until the loop is over, since it would invalidate the loop's iterators. found
    // is a plain pointer to the object, so shifting the handles does not affect it.
    list.erase(std::remove_if(list.begin(), list.end(), Gone), list.end());
    if (found == nullptr)
        found = CreateInstance(*entry);
    found->SetActive(true);
    _spawnList.emplace_back(found);
    return found;
}

engine::GameObject* ObjectSpawnPool::Spawn()
{
    if (_objectPool.empty())
        return nullptr;
    return Spawn(_objectPool.front().name);
}

void ObjectSpawnPool::PruneDead()
{
    std::erase_if(_spawnDelayRemoveTimers, [](auto& entry) {
        if (entry.first)
            return false;
        entry.second.Kill();
        return true;
    });
    std::erase_if(_spawnList, [](const auto& spawned) { return !spawned; });
}

void ObjectSpawnPool::KillTimer(engine::GameObject* object)
{
    // Pruning comes before the search because it erases entries and would invalidate the iterator.
    // One match is enough, as a delayed Despawn removes the old entry before adding its own.
    PruneDead();
    auto it = std::find_if(_spawnDelayRemoveTimers.begin(), _spawnDelayRemoveTimers.end(),
                           [object](const auto& entry) { return entry.first.Get() == object; });
    if (it == _spawnDelayRemoveTimers.end())
        return;
    it->second.Kill();
    _spawnDelayRemoveTimers.erase(it);
}

int ObjectSpawnPool::SpawnCount() const
{
    return static_cast<int>(std::count_if(_spawnList.begin(), _spawnList.end(), [](const auto& s) { return bool(s); }));
}

int ObjectSpawnPool::DelayedDespawnCount() const
{
    return static_cast<int>(std::count_if(_spawnDelayRemoveTimers.begin(), _spawnDelayRemoveTimers.end(),
                                          [](const auto& entry) { return bool(entry.first); }));
}

bool ObjectSpawnPool::IsSpawned(const engine::GameObject* object) const
{
    return std::any_of(_spawnList.begin(), _spawnList.end(), [object](const auto& s) { return s.Get() == object; });
}

void ObjectSpawnPool::RemoveFromSpawnList(const engine::GameObject* object)
{
    _spawnList.erase(std::remove_if(_spawnList.begin(), _spawnList.end(),
                                    [object](const auto& s) { return !s || s.Get() == object; }),
                     _spawnList.end());
}

void ObjectSpawnPool::Despawn(engine::GameObject* spawnObj)
{
    if (spawnObj == nullptr)
        return;
    // Cancelled before the check below, because a delay can also be set on an object that is not
    // spawned.
    KillTimer(spawnObj);
    if (!IsSpawned(spawnObj))
        return;
    RemoveFromSpawnList(spawnObj);
    // Returned instances go under the pool's own object even when ReParentTranform is set; that
    // parent is used only at creation.
    spawnObj->SetParent(&GameObject(), false);
    spawnObj->SetActive(false);
}

void ObjectSpawnPool::Despawn(engine::GameObject* spawnObj, float delay)
{
    if (delay == 0.0f)
    {
        Despawn(spawnObj);
        return;
    }
    if (spawnObj == nullptr)
        return;
    KillTimer(spawnObj);
    // Handles instead of plain pointers, as both the instance and the pool may be destroyed before
    // the delay is over.
    engine::Ref<engine::GameObject> ref(spawnObj);
    engine::Ref<ObjectSpawnPool> self(this);
    auto timer = engine::tween::DelayedCall(
        delay,
        [self, ref] {
            if (!self)
                return;
            // Its own entry, and any of instances that died meanwhile.
            std::erase_if(self->_spawnDelayRemoveTimers,
                          [&ref](const auto& entry) { return !entry.first || entry.first == ref; });
            // The entry is already erased, so the KillTimer inside Despawn does not find and kill
            // the timer that is now running.
            if (ref)
                self->Despawn(ref.Get());
        },
        true);
    timer.SetTarget(engine::tween::Target(static_cast<const engine::Component*>(this)));
    _spawnDelayRemoveTimers.emplace_back(ref, timer);
}

void ObjectSpawnPool::DespawnAll()
{
    for (auto& [object, timer] : _spawnDelayRemoveTimers)
        timer.Kill();
    _spawnDelayRemoveTimers.clear();
    // Inactive and no longer in _spawnList, these instances are reusable at once through
    // _objectDic, still under whatever parent they had.
    for (const auto& spawned : _spawnList)
        if (spawned)
            spawned->SetActive(false);
    _spawnList.clear();
}

void ObjectSpawnPool::DestroyAll()
{
    for (auto& [object, timer] : _spawnDelayRemoveTimers)
        timer.Kill();
    _spawnDelayRemoveTimers.clear();
    for (auto& [name, list] : _objectDic)
        for (const auto& instance : list)
            if (instance)
                engine::GameObject::Destroy(instance.Get());
    // The lists go entirely instead of staying empty, so a later DeactiveDestroyAll has no empty
    // list by which to unregister these names.
    _objectDic.clear();
    _spawnList.clear();
}

void ObjectSpawnPool::DeactiveDestroyAll()
{
    for (auto& [name, list] : _objectDic)
    {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const engine::Ref<engine::GameObject>& instance) {
                                      if (Gone(instance))
                                          return true;
                                      // Only the active flag decides, so a spawned instance that
                                      // its holder switched off is destroyed as well.
                                      if (instance->ActiveSelf())
                                          return false;
                                      engine::GameObject::Destroy(instance.Get());
                                      return true;
                                  }),
                   list.end());
    }
    for (auto it = _objectDic.begin(); it != _objectDic.end();)
    {
        // A template that never had a list, because nothing was spawned or preloaded from it, is
        // not visited here and stays registered.
        if (it->second.empty())
        {
            const std::string name = it->first;
            _objectPool.erase(std::remove_if(_objectPool.begin(), _objectPool.end(),
                                             [&](const Registered& r) { return r.name == name; }),
                              _objectPool.end());
            it = _objectDic.erase(it);
        }
        else
            ++it;
    }
}

std::vector<engine::GameObject*> ObjectSpawnPool::SpawnList() const
{
    // Plain pointers in the order of spawning. Despawn may change _spawnList while a caller walks
    // this copy, but the pointers do not notice an instance being destroyed.
    std::vector<engine::GameObject*> out;
    for (const auto& spawned : _spawnList)
        if (spawned)
            out.push_back(spawned.Get());
    return out;
}
