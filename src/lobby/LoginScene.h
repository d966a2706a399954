#pragma once
// The login scene: a developer road to an account that the start-up road does not
// pass through.

#include "core/MessageListener.h"

namespace engine
{
class Engine;
class Scene;
} // namespace engine

/// The scene's root participant; it has no behaviour of its own.
///
/// The scene "LoginScene": its root carries this component, a canvas, the guest button, the
/// name window with its input and send button, and the touch-to-start button.
class LoginScene : public MessageListener
{
public:
    /// Registers the scene's factory under its scene name, replacing the placeholder.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};
