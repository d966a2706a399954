#pragma once
// The scenes the client registers, one per scene name.

#include <functional>
#include <string>

#include "core/SceneName.h"

namespace engine
{
class Engine;
class GameObject;
class Scene;
} // namespace engine

/// Registers a scene factory for every scene of SceneName (None names no scene): the first
/// scene with the factory the client gives, every other scene that no subsystem has
/// registered yet with a placeholder. A scene's root object carries the scene's name, which is
/// how the scene switcher finds it. A name is registered once, so a subsystem registers its
/// own factory before this call:
///
///     LobbyScene::Register(engine);
///     SceneFactories::Register(engine, &FirstScene::Build);
class SceneFactories
{
public:
    using Factory = std::function<void(engine::Scene&)>;

    /// Also makes the first scene the one a game reset reloads.
    static void Register(engine::Engine& engine, Factory firstScene);

    /// A placeholder: the root named after the scene, with a canvas and a label whose text key
    /// is LabelKey(scene). Returns the root, so a scene that is not yet more than its name can
    /// add its components to it.
    static engine::GameObject* BuildPlaceholder(SceneName scene, engine::Scene& into);
    /// "scene_placeholder_" followed by the scene's name.
    static std::string LabelKey(SceneName scene);
};
