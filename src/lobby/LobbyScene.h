#pragma once
// The lobby scene.

#include "core/MessageListener.h"

namespace engine
{
class Engine;
class Scene;
} // namespace engine

/// The scene "LobbyScene", which hosts the content download, the title, the sign-in and the
/// lobby screen. For now its root carries this component, a canvas and a labelled
/// placeholder; the screens arrive with their issues.
class LobbyScene : public MessageListener
{
public:
    /// Registers the scene's factory under its scene name, replacing the placeholder.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};
