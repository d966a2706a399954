#pragma once
// One instance of a component class for the whole run, found or created on first use.

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"

/// The readable (demangled) name of a type, "ResourceLoadAsync" for `class ResourceLoadAsync`.
std::string SingletonTypeName(const std::type_info& type);

/// Base of a component class T (declared `class T : public Singleton<T>`) that has one
/// instance for the whole run. `Instance()` returns the stored instance while its object
/// exists; otherwise the first active T of the loaded scenes; otherwise it creates one, on an
/// object named after T under the persistent holder object "Singleton", so that it survives
/// every scene load. Once the application has begun to quit it creates nothing and returns null.
template <typename T>
class Singleton : public engine::Component
{
public:
    static T* Instance()
    {
        engine::Engine* engine = engine::Engine::Current();
        if (engine == nullptr || engine->IsQuitting())
        {
            engine::Log::Warning("[Singleton] Instance '" + TypeName() +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }

        // Recursive: T's own Awake may ask for the instance while it is being created.
        std::lock_guard lock(_lock);
        if (T* instance = _instance.Get())
            return instance;

        const auto found = engine->FindObjectsOfType<T>();
        if (!found.empty())
        {
            _instance = found.front();
            if (found.size() > 1)
                engine::Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 "
                                   "singleton! Reopenning the scene might fix it.");
            return _instance.Get();
        }

        engine::GameObject* holder = engine->FindObjectByName("Singleton");
        if (holder == nullptr)
        {
            holder = engine::GameObject::Create("Singleton");
            engine->DontDestroyOnLoad(holder);
        }
        engine::GameObject* object = engine::GameObject::Create(TypeName(), holder);
        engine->DontDestroyOnLoad(object);
        T* created = object->AddComponent<T>();
        _instance = created;
        return created;
    }

    /// T's name as the created object carries it.
    static std::string TypeName() { return SingletonTypeName(typeid(T)); }

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};
