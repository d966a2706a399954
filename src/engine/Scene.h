#pragma once
// A scene: a named set of root objects, loaded and unloaded together.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine
{

/// A loaded scene and its root objects in order. Scenes are made by Engine::LoadScene from
/// registered factories; the persistent scene holds objects that survive scene loads.
class Scene
{
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    /// The root objects, not yet destroyed ones, in order.
    std::vector<GameObject*> Roots() const;
    size_t RootCount() const { return _roots.size(); }

private:
    friend class Engine;
    friend class GameObject;

    std::string _name;
    bool _loaded = true;
    std::vector<std::unique_ptr<engine::GameObject>> _roots;
};

} // namespace engine
